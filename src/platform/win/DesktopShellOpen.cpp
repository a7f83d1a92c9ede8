/*
 * Passes an open request to the Windows shell, with the owner's top-level window as parent for any
 * dialog the shell shows.
 */
#include "platform/DesktopShellOpen.h"

#include <QWidget>

#include <windows.h>

#include <shellapi.h>

namespace korvalin {
namespace {

HWND WindowOf(QObject* owner) {
  const auto* widget = qobject_cast<const QWidget*>(owner);
  if (widget == nullptr) return nullptr;
  return reinterpret_cast<HWND>(widget->window()->winId());
}

const wchar_t* OrNull(const std::wstring& text) {
  // For ShellExecuteW a null verb means the default action and a null directory the current one.
  return text.empty() ? nullptr : text.c_str();
}

}  // namespace

void DesktopShellOpen::Open(const ShellOpenRequest& request) {
  // The strings are named locals because the pointers taken from them must stay valid during the
  // call.
  const std::wstring verb = request.verb.toStdWString();
  const std::wstring file = request.file.toStdWString();
  const std::wstring parameters = request.parameters.toStdWString();
  const std::wstring directory = request.directory.toStdWString();
  // The shell's answer is not read: a page that fails to open says nothing.
  ShellExecuteW(WindowOf(request.owner), OrNull(verb), file.c_str(), OrNull(parameters), OrNull(directory),
                static_cast<int>(request.show));
}

}  // namespace korvalin
