#include "download/NetworkRead.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>
#include <limits>

namespace korvalin {

namespace {

qint32 Clamped(qint64 bytes) {
  return static_cast<qint32>(std::clamp<qint64>(bytes, 0, std::numeric_limits<qint32>::max()));
}

// Bytes a reply may hold before they are handed on; reads are drained as data arrives.
constexpr qint64 ReplyBufferBytes = 256 * 1024;

QNetworkRequest RequestFor(const QString& url, const QVariant& options, std::chrono::milliseconds stallTime) {
  QNetworkRequest request{QUrl(url)};
  const QVariantMap map = options.toMap();
  // Qt's transfer timeout restarts whenever data moves: a stall time.
  request.setTransferTimeout(map.value(QStringLiteral("TransferTimeout"), static_cast<int>(stallTime.count())).toInt());
  const QVariantMap headers = map.value(QStringLiteral("Headers")).toMap();
  for (auto header = headers.cbegin(); header != headers.cend(); ++header)
    request.setRawHeader(header.key().toUtf8(), header.value().toString().toUtf8());
  return request;
}

// Whether a finished reply delivered everything it promised. A body cut short
// of its Content-Length ends with RemoteHostClosedError, so the error covers it.
bool ArrivedWhole(const QNetworkReply& reply) {
  if (reply.error() != QNetworkReply::NoError) return false;
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  return !status.isValid() || (status.toInt() >= 200 && status.toInt() <= 299);
}

}  // namespace

NetworkRead::NetworkRead(QNetworkAccessManager& network, QObject* parent, std::chrono::milliseconds stallTime)
    : AsyncRead(parent), network_(&network), stallTime_(stallTime) {}

NetworkRead::NetworkRead(QObject* parent) : AsyncRead(parent), network_(nullptr) {}

QNetworkAccessManager& NetworkRead::Network() {
  if (!network_) {
    ownNetwork_ = std::make_unique<QNetworkAccessManager>();
    network_ = ownNetwork_.get();
  }
  return *network_;
}

NetworkRead::~NetworkRead() {
  for (const Running& read : std::as_const(reads_)) Discard(read.reply);
}

void NetworkRead::StartRead(const QString& url, const QString& key, const QVariant& options) {
  CancelRead(key);
  QNetworkReply* reply = Network().get(RequestFor(url, options, stallTime_));
  reply->setReadBufferSize(ReplyBufferBytes);
  reads_.insert(key, Running{reply, 0, 0});
  connect(reply, &QNetworkReply::readyRead, this, [this, key, reply] { OnData(key, reply); });
  connect(reply, &QNetworkReply::finished, this, [this, key, reply] { OnFinished(key, reply); });
  // Some backends may finish before anyone could listen; report that later,
  // never from inside this call.
  if (reply->isFinished())
    QMetaObject::invokeMethod(this, [this, key, reply] { OnFinished(key, reply); }, Qt::QueuedConnection);
}

bool NetworkRead::CancelRead(const QString& key) {
  const auto found = reads_.find(key);
  if (found == reads_.end()) return false;
  QNetworkReply* reply = found->reply;
  reads_.erase(found);
  Discard(reply);
  return true;
}

bool NetworkRead::IsCurrent(const QString& key, const QNetworkReply* reply) const {
  const auto found = reads_.constFind(key);
  return found != reads_.cend() && found->reply == reply;
}

void NetworkRead::Discard(QNetworkReply* reply) {
  if (reply == nullptr) return;
  // Aborting emits finished at once; nobody may hear it.
  disconnect(reply, nullptr, this, nullptr);
  reply->abort();
  reply->deleteLater();
}

void NetworkRead::OnData(const QString& key, QNetworkReply* reply) {
  if (!IsCurrent(key, reply)) return;
  Running& read = reads_[key];
  const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid()) read.total = length.toLongLong();
  const QByteArray data = reply->readAll();
  read.received += data.size();
  Q_EMIT ReadProgress(ReadNotice{key, Clamped(read.received), Clamped(read.total), ReadReceiving, data});
}

void NetworkRead::OnFinished(const QString& key, QNetworkReply* reply) {
  if (!IsCurrent(key, reply)) return;
  const Running read = reads_.take(key);
  disconnect(reply, nullptr, this, nullptr);
  reply->deleteLater();

  ReadNotice notice;
  notice.ReadKey = key;
  // A reply that failed may be closed already; there is nothing to read then.
  const QByteArray rest = reply->isReadable() ? reply->readAll() : QByteArray();
  const qint64 received = read.received + rest.size();
  notice.BytesReceived = Clamped(received);
  if (ArrivedWhole(*reply)) {
    notice.ReadStatus = ReadEnded;
    notice.BytesTotal = Clamped(read.total > 0 ? read.total : received);
    notice.ReadData = rest;
  } else {
    notice.ReadStatus = ReadFailed;
    notice.BytesTotal = Clamped(read.total);
  }
  Q_EMIT ReadComplete(notice);
}

}  // namespace korvalin
