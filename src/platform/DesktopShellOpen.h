#pragma once

#include "platform/ShellOpen.h"

namespace korvalin {

// Hands web addresses and files to the desktop's default handler.
class DesktopShellOpen final : public ShellOpen {
public:
  void Open(const ShellOpenRequest& request) override;
};

}  // namespace korvalin
