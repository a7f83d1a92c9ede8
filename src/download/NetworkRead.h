#pragma once

#include "download/AsyncRead.h"

#include <QHash>
#include <QPointer>

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace korvalin {

// Reads http, https and file URLs through a network access manager that the
// owner keeps alive.
//
// Status codes reported:
//   0  failed: no connection, an HTTP status outside 200-299, a transfer that
//      was aborted or timed out, or fewer bytes than the Content-Length said
//   2  receiving: data is arriving (progress notifications)
//   6  ended: all data has arrived (completion)
//
// The content is handed on as it arrives: each progress notification carries
// the bytes that came since the one before, and the completion what is left.
// So a read holds little memory, whatever its size.
//
// Options: an invalid QVariant for the defaults, or a QVariantMap with
//   "TransferTimeout"  int, milliseconds without data after which the read
//                      fails (default: the reader's stall time, 30 s)
//   "Headers"          QVariantMap of request header names to values
// Other values are ignored.
//
// A read stopped by CancelRead reports nothing more. Starting a read under a
// key that is running cancels the earlier one.
class NetworkRead final : public AsyncRead {
  Q_OBJECT

public:
  static constexpr qint32 ReadReceiving = 2;

  static constexpr std::chrono::milliseconds DefaultStallTime{30000};

  explicit NetworkRead(QNetworkAccessManager& network, QObject* parent = nullptr,
                       std::chrono::milliseconds stallTime = DefaultStallTime);
  // Makes its own network access, on the first read: a host that may never
  // download pays nothing for it at start-up.
  explicit NetworkRead(QObject* parent = nullptr);
  ~NetworkRead() override;

  void StartRead(const QString& url, const QString& key, const QVariant& options) override;
  bool CancelRead(const QString& key) override;

private:
  struct Running {
    QPointer<QNetworkReply> reply;
    qint64 total = 0;  // 0 until the size is known
    qint64 received = 0;
  };

  void OnData(const QString& key, QNetworkReply* reply);
  void OnFinished(const QString& key, QNetworkReply* reply);
  bool IsCurrent(const QString& key, const QNetworkReply* reply) const;
  void Discard(QNetworkReply* reply);

  QNetworkAccessManager& Network();

  QNetworkAccessManager* network_;
  std::chrono::milliseconds stallTime_ = DefaultStallTime;
  std::unique_ptr<QNetworkAccessManager> ownNetwork_;
  QHash<QString, Running> reads_;
};

}  // namespace korvalin
