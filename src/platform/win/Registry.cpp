#include "platform/win/Registry.h"

#include <windows.h>

#include <vector>

namespace korvalin {
namespace {

// Registry handles are kernel handles: only their low 32 bits are significant,
// and predefined roots such as 0x80000002 are sign-extended to pointer width.
HKEY ToHandle(RegistryKey key) {
  return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(key)));
}

RegistryKey FromHandle(HKEY key) {
  return static_cast<RegistryKey>(reinterpret_cast<ULONG_PTR>(key));
}

std::wstring Wide(const QString& text) {
  return text.toStdWString();
}

bool IsText(DWORD type) {
  return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// Text comes back as UTF-16; callers read text values in the local 8-bit
// encoding (the system's ANSI code page), as the narrow interface gives them.
QByteArray NarrowText(const std::vector<BYTE>& wide, DWORD size) {
  const int units = static_cast<int>(size / sizeof(wchar_t));
  const auto* text = reinterpret_cast<const wchar_t*>(wide.data());
  const int bytes = WideCharToMultiByte(CP_ACP, 0, text, units, nullptr, 0, nullptr, nullptr);
  QByteArray narrow(bytes, '\0');
  if (bytes > 0) WideCharToMultiByte(CP_ACP, 0, text, units, narrow.data(), bytes, nullptr, nullptr);
  return narrow;
}

// A refusal of the registry, by its kind; the message keeps the call and the code.
Failure<RegistryError> Refusal(const char* call, LSTATUS status) {
  RegistryError kind = RegistryError::Other;
  if (status == ERROR_FILE_NOT_FOUND) kind = RegistryError::NotFound;
  else if (status == ERROR_ACCESS_DENIED) kind = RegistryError::AccessDenied;
  else if (status == ERROR_MORE_DATA) kind = RegistryError::MoreData;
  return {kind, QStringLiteral("%1 failed with %2").arg(QLatin1String(call)).arg(status)};
}

}  // namespace

Result<RegistryKey, RegistryError> SystemRegistry::OpenKey(RegistryKey root, const QString& keyName, quint32 options,
                                                           quint32 access) {
  HKEY opened = nullptr;
  const LSTATUS status = RegOpenKeyExW(ToHandle(root), Wide(keyName).c_str(), options, access, &opened);
  if (status != ERROR_SUCCESS) return Refusal("RegOpenKeyExW", status);
  return FromHandle(opened);
}

Result<RegistryValue, RegistryError> SystemRegistry::QueryValue(RegistryKey key, const QString& valueName,
                                                                qsizetype capacity) {
  // Text is twice as long in UTF-16 as in a single-byte code page; the narrow
  // form is held to `capacity` below.
  std::vector<BYTE> buffer(static_cast<size_t>(capacity) * sizeof(wchar_t));
  DWORD size = static_cast<DWORD>(buffer.size());
  DWORD valueType = 0;
  const LSTATUS status =
      RegQueryValueExW(ToHandle(key), Wide(valueName).c_str(), nullptr, &valueType, buffer.data(), &size);
  if (status != ERROR_SUCCESS) return Refusal("RegQueryValueExW", status);

  QByteArray value = IsText(valueType) ? NarrowText(buffer, size)
                                       : QByteArray(reinterpret_cast<const char*>(buffer.data()), size);
  if (value.size() > capacity)
    return Failure{RegistryError::MoreData, QStringLiteral("the value is longer than %1 bytes").arg(capacity)};
  return RegistryValue{static_cast<quint32>(valueType), value};
}

Result<void, RegistryError> SystemRegistry::CloseKey(RegistryKey key) {
  const LSTATUS status = RegCloseKey(ToHandle(key));
  if (status != ERROR_SUCCESS) return Refusal("RegCloseKey", status);
  return {};
}

}  // namespace korvalin
