#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

namespace korvalin {

// A small HTTP/1.1 server on 127.0.0.1 for download tests. Each path has a
// route saying what to answer and how to deliver it; any other path gets a 404.
class TestHttpServer : public QObject {
  Q_OBJECT

public:
  enum class Delivery {
    Whole,   // headers and body at once, then close
    CutOff,  // announce the whole body, send half of it, then close
    Slow,    // the body in four parts, 150 ms apart, then close
    Stall,   // headers and the first part of the body, then nothing more
  };

  struct Route {
    QByteArray body;
    Delivery delivery = Delivery::Whole;
    bool announceLength = true;  // send Content-Length
    int status = 200;
  };

  explicit TestHttpServer(QObject* parent = nullptr);
  ~TestHttpServer() override;

  bool Start();
  void Stop();
  void Serve(const QString& path, const Route& route);
  QString Url(const QString& path) const;

  // The head (request line and headers) of every request received.
  QList<QByteArray> Requests() const { return requests_; }
  int OpenConnections() const { return openConnections_; }

  // A URL on 127.0.0.1 where nothing listens.
  static QString RefusingUrl();

private:
  void OnConnection();
  void Answer(QTcpSocket* socket, const QByteArray& head);
  static QByteArray HeadOf(const Route& route);

  QTcpServer server_;
  QHash<QString, Route> routes_;
  QList<QByteArray> requests_;
  int openConnections_ = 0;
};

}  // namespace korvalin
