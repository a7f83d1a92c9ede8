#include "download/Downloader.h"

#include "download/AsyncRead.h"
#include "download/NetworkRead.h"

#include "download/PartialFile.h"

#include <QDebug>

namespace korvalin {

namespace {

constexpr int SidePixels = 32;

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
  parts_.clear();
  for (qsizetype i = 1; i < names.size(); ++i) reader_->CancelRead(names.at(i));
  return true;
}

void Downloader::OnReadProgress(const ReadNotice& notice) {
  const QString key = notice.ReadKey;
  const qint32 status = notice.ReadStatus;
  // Data goes to disk as it arrives, so a download of any size holds little memory.
  if (!notice.ReadData.isEmpty()) {
    auto& part = parts_[key];
    if (!part) part = std::make_unique<PartialFile>(key);
    part->Append(notice.ReadData);
  }
  if (notice.BytesTotal != 0) Q_EMIT DownloadProgress(notice.BytesReceived, notice.BytesTotal, key);
  // A read that reports failure on the way is stopped; its completion, if one
  // comes, is what counts.
  if (status == ReadFailed) {
    parts_.erase(key);
    reader_->CancelRead(key);
  }
}

void Downloader::OnReadComplete(const ReadNotice& notice) {
  // Copies: the handlers below may call back into the control and the reader.
  const QString key = notice.ReadKey;
  const qint32 total = notice.BytesTotal;
  qint32 status = notice.ReadStatus;

  if (status == ReadEnded) {
    if (WriteFile(key, notice.ReadData)) {
      Q_EMIT DownloadComplete(total, key);
    } else {
      // Content that never reached its file is a failed download.
      status = ReadFailed;
      Q_EMIT DownloadError(key);
    }
  } else if (status == ReadFailed) {
    parts_.erase(key);
    reader_->CancelRead(key);
    Q_EMIT DownloadError(key);
  }

  // The first entry under this key takes the state; the handler above may
  // have reset the lists, and then nothing matches.
  const qsizetype at = fileNames_.indexOf(key, 1);
  if (at > 0) fileStates_[at] = static_cast<quint8>(status);

  CheckAllComplete();
}

// The content so far and `rest` take the file's place; false when they could not.
bool Downloader::WriteFile(const QString& key, const QByteArray& rest) {
  const auto found = parts_.find(key);
  std::unique_ptr<PartialFile> part =
      found != parts_.end() ? std::move(found->second) : std::make_unique<PartialFile>(key);
  if (found != parts_.end()) parts_.erase(found);
  part->Append(rest);
  const Result<void> written = part->Commit();
  if (!written) qWarning().noquote() << written.error().message;
  return written.ok();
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
