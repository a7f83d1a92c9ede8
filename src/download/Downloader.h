#pragma once

#include "download/ReadNotice.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <map>
#include <memory>

class QNetworkAccessManager;

namespace korvalin {

class AsyncRead;
class PartialFile;

// A control that a window hosts to run downloads from URLs into files. It
// reports each download's progress, its completion or failure, and the end of
// a batch: every download begun since the last reset has completed or failed.
// Events are raised synchronously; a handler may call back into the control.
class Downloader : public QWidget {
  Q_OBJECT

public:
  // State of a download that has begun and not completed yet.
  static constexpr quint8 Running = 255;

  // Reads through the given reader, which the control then owns.
  explicit Downloader(std::unique_ptr<AsyncRead> reader, QWidget* parent = nullptr);
  // Reads through network, which the owner keeps alive longer than the control.
  explicit Downloader(QNetworkAccessManager& network, QWidget* parent = nullptr);
  ~Downloader() override;

  // Starts reading URL. What arrives goes to a file beside SaveFile, which
  // takes SaveFile's place when all of it has arrived.
  // SaveFile is also the key of the download. AsyncReadOptions goes to the
  // reader unchanged.
  void BeginDownload(const QString& URL, const QString& SaveFile, const QVariant& AsyncReadOptions = {});
  // Cancels every download and forgets them all. Raises no event.
  bool CancelAllDownload();

  // The downloads of the batch: position 0 is a placeholder (an empty name,
  // state 0), positions 1 to n follow the BeginDownload calls. A state is
  // Running, ReadFailed, ReadEnded or a reader's intermediate status.
  QStringList FileNames() const { return fileNames_; }
  QList<quint8> FileStates() const { return fileStates_; }

Q_SIGNALS:
  void DownloadProgress(qint32 CurBytes, qint32 MaxBytes, const QString& SaveFile);
  void DownloadError(const QString& SaveFile);
  void DownloadComplete(qint32 MaxBytes, const QString& SaveFile);
  // FileNotDownload: an empty text at position 0, then the SaveFile of every
  // download of the batch that failed, in the order they were begun.
  void DownloadAllComplete(const QStringList& FileNotDownload);

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void SizeIt();
  void CheckAllComplete();
  void Reset();
  void OnReadProgress(const ReadNotice& notice);
  void OnReadComplete(const ReadNotice& notice);
  bool WriteFile(const QString& key, const QByteArray& rest);

  std::unique_ptr<AsyncRead> reader_;
  QStringList fileNames_;
  QList<quint8> fileStates_;
  // The content of each read so far, on its way to the read's file.
  std::map<QString, std::unique_ptr<PartialFile>> parts_;
};

}  // namespace korvalin
