#pragma once

#include "download/AsyncRead.h"

#include <QStringList>

#include <functional>

namespace korvalin {

// A reader driven by the test. Starts and cancels are written to a log that
// the test shares with its event recorder, so their order shows.
class FakeRead final : public AsyncRead {
  Q_OBJECT

public:
  struct Start {
    QString url;
    QString key;
    QVariant options;
  };

  explicit FakeRead(QStringList& log) : log_(log) {}

  QList<Start> starts;
  std::function<void()> onStart;       // runs inside StartRead
  bool reportCancelledAtOnce = false;  // a reader that completes a read as it cancels it

  void StartRead(const QString& url, const QString& key, const QVariant& options) override {
    log_ << QStringLiteral("StartRead ") + key;
    starts.append({url, key, options});
    running_ << key;
    if (onStart) onStart();
  }

  bool CancelRead(const QString& key) override {
    log_ << QStringLiteral("CancelRead ") + key;
    if (!running_.removeOne(key)) return false;
    if (reportCancelledAtOnce) Q_EMIT ReadComplete(ReadNotice{key, 0, 0, ReadFailed, {}});
    return true;
  }

  void Progress(const QString& key, qint32 received, qint32 total, qint32 status = 2) {
    Q_EMIT ReadProgress(ReadNotice{key, received, total, status, {}});
  }

  void Complete(const QString& key, qint32 status, const QByteArray& data = {}, qint32 total = -1) {
    running_.removeOne(key);
    const qint32 size = total >= 0 ? total : static_cast<qint32>(data.size());
    Q_EMIT ReadComplete(ReadNotice{key, size, size, status, data});
  }

private:
  QStringList& log_;
  QStringList running_;
};

}  // namespace korvalin
