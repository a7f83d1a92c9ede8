/*
 * Makes one Downloader at the first Create, hands it the stored reader and passes its two signals
 * on to the caller's handlers.
 */
#include "app/DownloaderHosting.h"

#include "download/AsyncRead.h"
#include "download/Downloader.h"

namespace korvalin {

DownloaderHosting::DownloaderHosting(std::unique_ptr<AsyncRead> reader) : reader_(std::move(reader)) {}

DownloaderHosting::~DownloaderHosting() = default;

QWidget* DownloaderHosting::Create(QWidget* host, Handlers handlers) {
  if (!reader_) return nullptr;  // the one control was made already
  control_ = new Downloader(std::move(reader_), host);
  // The control is also the connection's context, so the handlers held in the lambda go when it is
  // destroyed.
  QObject::connect(control_, &Downloader::DownloadComplete, control_,
                   [complete = std::move(handlers.DownloadComplete)] {
                     if (complete) complete();
                   });
  QObject::connect(control_, &Downloader::DownloadError, control_, [error = std::move(handlers.DownloadError)] {
    if (error) error();
  });
  return control_;
}

bool DownloaderHosting::CancelAllDownload() {
  // Before Create, or once the widget is destroyed, the QPointer is null and the answer is true.
  return control_.isNull() || control_->CancelAllDownload();
}

}  // namespace korvalin
