#pragma once

#include "i18n/Language.h"
#include "ui/about/AboutArtwork.h"

#include <QRect>

#include <functional>
#include <optional>

namespace korvalin {

class MessageBox;
class ProcessStarter;
class ShellOpen;
class SystemInfoFinder;

// What the about window reaches the desktop through. The referenced objects
// must outlive every about window opened with them.
struct AboutDependencies {
  ShellOpen& shell;
  MessageBox& messages;
  SystemInfoFinder& systemInfo;
  ProcessStarter& starter;
  std::optional<AboutArtwork> artwork;    // the built-in artwork when empty
  std::function<QRect()> screenGeometry;  // the primary screen when empty
  // The language of the built-in picture's texts; the window's texts come
  // from the catalogues in effect (Translations).
  Language language = Language::Turkish;
};

}  // namespace korvalin
