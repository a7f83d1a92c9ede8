#pragma once

#include <functional>

class QWidget;

namespace korvalin {

// The download control as the main window hosts it. The program makes the
// control, with the reader behind it; the window places it, handles two of
// its events and asks it to cancel every download.
class HostedDownloader {
public:
  struct Handlers {
    std::function<void()> DownloadComplete;
    std::function<void()> DownloadError;
  };

  virtual ~HostedDownloader() = default;

  // Creates the control as a child of host; its two events call the handlers.
  // Null when there is no control to host.
  virtual QWidget* Create(QWidget* host, Handlers handlers) = 0;
  virtual bool CancelAllDownload() = 0;
};

}  // namespace korvalin
