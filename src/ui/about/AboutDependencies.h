#pragma once

#include "ui/about/AboutArtwork.h"

#include <QRect>

#include <functional>
#include <optional>

namespace korvalin {

class FileProbe;
class MessageBox;
class ProcessStarter;
class Registry;
class ShellOpen;

// What the about window reaches the desktop through. The referenced objects
// must outlive every about window opened with them.
struct AboutDependencies {
  ShellOpen& shell;
  MessageBox& messages;
  Registry& registry;
  FileProbe& files;
  ProcessStarter& starter;
  std::optional<AboutArtwork> artwork;    // the built-in artwork when empty
  std::function<QRect()> screenGeometry;  // the primary screen when empty
};

}  // namespace korvalin
