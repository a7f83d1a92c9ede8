#include "download/Downloader.h"

#include "download/AsyncRead.h"
#include "download/NetworkRead.h"

#include <QSaveFile>

namespace korvalin {

namespace {

constexpr int SidePixels = 32;

// Writes data as the whole new content of path. The bytes go to a temporary
// file beside it that replaces path only when complete, so an older, longer
// file leaves no tail and a failed write leaves the old file as it was.
bool WriteWhole(const QString& path, const QByteArray& data) {
  QSaveFile file(path);
  file.setDirectWriteFallback(true);  // a writable file in a read-only folder
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(data) != data.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

Downloader::Downloader(std::unique_ptr<AsyncRead> reader, QWidget* parent)
    : QWidget(parent), reader_(std::move(reader)) {
  SizeIt();
  Reset();
  connect(reader_.get(), &AsyncRead::ReadProgress, this, &Downloader::OnReadProgress);
  connect(reader_.get(), &AsyncRead::ReadComplete, this, &Downloader::OnReadComplete);
}

Downloader::Downloader(QNetworkAccessManager& network, QWidget* parent)
    : Downloader(std::make_unique<NetworkRead>(network), parent) {}

Downloader::~Downloader() {
  if (fileNames_.size() > 1) CancelAllDownload();
}

void Downloader::SizeIt() {
  setFixedSize(SidePixels, SidePixels);
}

void Downloader::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  SizeIt();
}

void Downloader::Reset() {
  fileNames_ = QStringList{QString()};
  fileStates_ = QList<quint8>{0};
}

void Downloader::BeginDownload(const QString& URL, const QString& SaveFile, const QVariant& AsyncReadOptions) {
  reader_->StartRead(URL, SaveFile, AsyncReadOptions);
  fileNames_.append(SaveFile);
  fileStates_.append(Running);
}

bool Downloader::CancelAllDownload() {
  // The lists are emptied before the reads are cancelled, so that a reader
  // which reports a cancelled read at once finds no batch left to change.
  const QStringList names = fileNames_;
  Reset();
  for (qsizetype i = 1; i < names.size(); ++i) reader_->CancelRead(names.at(i));
  return true;
}

void Downloader::OnReadProgress(const ReadNotice& notice) {
  const QString key = notice.ReadKey;
  const qint32 status = notice.ReadStatus;
  if (notice.BytesTotal != 0) Q_EMIT DownloadProgress(notice.BytesReceived, notice.BytesTotal, key);
  // A read that reports failure on the way is stopped; its completion, if one
  // comes, is what counts.
  if (status == ReadFailed) reader_->CancelRead(key);
}

void Downloader::OnReadComplete(const ReadNotice& notice) {
  // Copies: the handlers below may call back into the control and the reader.
  const QString key = notice.ReadKey;
  const qint32 total = notice.BytesTotal;
  qint32 status = notice.ReadStatus;

  if (status == ReadEnded) {
    if (WriteWhole(key, notice.ReadData)) {
      Q_EMIT DownloadComplete(total, key);
    } else {
      // Content that never reached its file is a failed download.
      status = ReadFailed;
      Q_EMIT DownloadError(key);
    }
  } else if (status == ReadFailed) {
    reader_->CancelRead(key);
    Q_EMIT DownloadError(key);
  }

  // The first entry under this key takes the state; the handler above may
  // have reset the lists, and then nothing matches.
  const qsizetype at = fileNames_.indexOf(key, 1);
  if (at > 0) fileStates_[at] = static_cast<quint8>(status);

  CheckAllComplete();
}

void Downloader::CheckAllComplete() {
  QStringList failed{QString()};
  for (qsizetype i = 1; i < fileStates_.size(); ++i) {
    const quint8 state = fileStates_.at(i);
    if (state == ReadFailed)
      failed.append(fileNames_.at(i));
    else if (state != ReadEnded)
      return;
  }
  // Reset before the event, so that its handler may begin a new batch.
  CancelAllDownload();
  Q_EMIT DownloadAllComplete(failed);
}

}  // namespace korvalin
