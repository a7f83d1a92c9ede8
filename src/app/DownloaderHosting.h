#pragma once

#include "ui/main/HostedDownloader.h"

#include <QPointer>

#include <memory>

namespace korvalin {

class AsyncRead;
class Downloader;

// Hosts a Downloader that reads through the given reader: one control, made
// by the first Create.
class DownloaderHosting final : public HostedDownloader {
public:
  explicit DownloaderHosting(std::unique_ptr<AsyncRead> reader);
  ~DownloaderHosting() override;

  QWidget* Create(QWidget* host, Handlers handlers) override;
  bool CancelAllDownload() override;

private:
  std::unique_ptr<AsyncRead> reader_;
  QPointer<Downloader> control_;
};

}  // namespace korvalin
