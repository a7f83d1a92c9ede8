/*
 * Runs URL reads through a Qt network access manager and reports them by the key they were started
 * under. StartRead enters the reply in reads_ and ties its signals to OnProgress and OnFinished.
 * Progress notices carry counts only; the body stays in the reply and goes out whole with the
 * completion. The entry in reads_ decides whether a reply still counts: once it is removed or
 * replaced, later signals of that reply are dropped.
 */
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

// Notices hold 32-bit counts: 3221225472 bytes are reported as 2147483647, and -1 as 0.
qint32 Clamped(qint64 bytes) {
  return static_cast<qint32>(std::clamp<qint64>(bytes, 0, std::numeric_limits<qint32>::max()));
}

QNetworkRequest RequestFor(const QString& url, const QVariant& options) {
  QNetworkRequest request{QUrl(url)};
  // An invalid variant gives an empty map, so the request then keeps Qt's defaults.
  const QVariantMap map = options.toMap();
  if (map.contains(QStringLiteral("TransferTimeout")))
    request.setTransferTimeout(map.value(QStringLiteral("TransferTimeout")).toInt());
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
  // A file URL has no HTTP status, so a missing one counts as success; 204 passes, 404 does not.
  return !status.isValid() || (status.toInt() >= 200 && status.toInt() <= 299);
}

}  // namespace

NetworkRead::NetworkRead(QNetworkAccessManager& network, QObject* parent) : AsyncRead(parent), network_(&network) {}

NetworkRead::NetworkRead(QObject* parent) : AsyncRead(parent), network_(nullptr) {}

QNetworkAccessManager& NetworkRead::Network() {
  if (!network_) {
    ownNetwork_ = std::make_unique<QNetworkAccessManager>();
    network_ = ownNetwork_.get();
  }
  return *network_;
}

NetworkRead::~NetworkRead() {
  // This runs before ownNetwork_ is destroyed, so the replies are aborted while their manager
  // still exists.
  for (const Running& read : std::as_const(reads_)) Discard(read.reply);
}

void NetworkRead::StartRead(const QString& url, const QString& key, const QVariant& options) {
  // Without this the insert below would overwrite the earlier entry, and its reply would run on
  // with no way to cancel it.
  CancelRead(key);
  QNetworkReply* reply = Network().get(RequestFor(url, options));
  reads_.insert(key, Running{reply, 0});
  connect(reply, &QNetworkReply::downloadProgress, this,
          [this, key, reply](qint64 received, qint64 total) { OnProgress(key, reply, received, total); });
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
  // Removed before the abort, so the key is already free when the reply stops.
  reads_.erase(found);
  Discard(reply);
  return true;
}

bool NetworkRead::IsCurrent(const QString& key, const QNetworkReply* reply) const {
  const auto found = reads_.constFind(key);
  // The QPointer turns null if the reply is deleted elsewhere, and then no longer matches.
  return found != reads_.cend() && found->reply == reply;
}

void NetworkRead::Discard(QNetworkReply* reply) {
  if (reply == nullptr) return;
  // Aborting emits finished at once; nobody may hear it.
  disconnect(reply, nullptr, this, nullptr);
  reply->abort();
  // Deferred, because a ReadProgress handler may cancel while the reply is still emitting its
  // signal.
  reply->deleteLater();
}

void NetworkRead::OnProgress(const QString& key, QNetworkReply* reply, qint64 received, qint64 total) {
  if (!IsCurrent(key, reply)) return;
  if (total > 0) reads_[key].total = total;
  // Qt passes -1 for an unknown total; the notice says 0 instead.
  Q_EMIT ReadProgress(ReadNotice{key, Clamped(received), Clamped(qMax<qint64>(total, 0)), ReadReceiving, {}});
}

void NetworkRead::OnFinished(const QString& key, QNetworkReply* reply) {
  if (!IsCurrent(key, reply)) return;
  // Taking the entry first lets a ReadComplete handler start a new read under the same key, and
  // makes a second, queued call return at the check above.
  const qint64 knownTotal = reads_.take(key).total;
  disconnect(reply, nullptr, this, nullptr);
  reply->deleteLater();

  ReadNotice notice;
  notice.ReadKey = key;
  // A reply that failed may be closed already; there is nothing to read then.
  const QByteArray data = reply->isReadable() ? reply->readAll() : QByteArray();
  notice.BytesReceived = Clamped(data.size());
  if (ArrivedWhole(*reply)) {
    notice.ReadStatus = ReadEnded;
    // Without a known total the body's own size serves: 500 bytes give 500 for both counts.
    notice.BytesTotal = Clamped(knownTotal > 0 ? knownTotal : data.size());
    notice.ReadData = data;
  } else {
    notice.ReadStatus = ReadFailed;
    notice.BytesTotal = Clamped(knownTotal);
  }
  Q_EMIT ReadComplete(notice);
}

}  // namespace korvalin
