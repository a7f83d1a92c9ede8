/*
 * Gives one prepared answer per connection, driven by the event loop, so a test must keep that
 * loop running while it waits for data. A connection collects bytes until the blank line that ends
 * the request head; the head is then recorded, its path is looked up among the routes, and the
 * route's delivery decides how the body goes out. Url reads the port that the system picked, so
 * Start has to come first.
 */
#include "TestHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace korvalin {

namespace {

constexpr int Parts = 4;
constexpr int PartIntervalMs = 150;

// Rounds the part size up so that four parts cover the whole body: 10 bytes give a size of 3 and
// parts of 3, 3, 3 and 1. Very short bodies leave the last parts empty.
QByteArray Part(const QByteArray& body, int index) {
  const qsizetype size = (body.size() + Parts - 1) / Parts;
  return body.mid(index * size, size);
}

}  // namespace

TestHttpServer::TestHttpServer(QObject* parent) : QObject(parent) {
  connect(&server_, &QTcpServer::newConnection, this, &TestHttpServer::OnConnection);
}

TestHttpServer::~TestHttpServer() {
  Stop();
}

bool TestHttpServer::Start() {
  return server_.listen(QHostAddress::LocalHost, 0);
}

void TestHttpServer::Stop() {
  server_.close();
  // Closing the listener leaves accepted sockets open. They are children of the server, so they
  // can be found here and dropped.
  for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>()) socket->abort();
}

void TestHttpServer::Serve(const QString& path, const Route& route) {
  routes_.insert(path, route);
}

QString TestHttpServer::Url(const QString& path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

QString TestHttpServer::RefusingUrl() {
  // Take a free port and give it back: nothing listens there afterwards.
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return QStringLiteral("http://127.0.0.1:%1/yok.txt").arg(port);
}

void TestHttpServer::OnConnection() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    ++openConnections_;
    // Shared between calls of the readyRead handler, because a request head may arrive split over
    // several reads.
    auto received = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      --openConnections_;
      socket->deleteLater();
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, received] {
      if (received->contains("\r\n\r\n")) return;  // answered already
      received->append(socket->readAll());
      const qsizetype end = received->indexOf("\r\n\r\n");
      if (end >= 0) Answer(socket, received->left(end));
    });
  }
}

QByteArray TestHttpServer::HeadOf(const Route& route) {
  QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) +
                    (route.status == 200 ? " OK" : route.status == 404 ? " Not Found" : " Other") + "\r\nConnection: close\r\n";
  // Without a length the client can take only the closing of the connection as the end of the
  // body.
  if (route.announceLength) head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
  return head + "\r\n";
}

void TestHttpServer::Answer(QTcpSocket* socket, const QByteArray& head) {
  requests_.append(head);
  const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
  const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : QString();
  const Route route = routes_.value(path, Route{"yok", Delivery::Whole, true, 404});

  socket->write(HeadOf(route));
  switch (route.delivery) {
    case Delivery::Whole:
      socket->write(route.body);
      socket->disconnectFromHost();
      break;
    case Delivery::CutOff:
      socket->write(route.body.left(route.body.size() / 2));
      socket->disconnectFromHost();
      break;
    case Delivery::Stall:
      socket->write(Part(route.body, 0));
      break;
    case Delivery::Slow: {
      // As a child of the socket the timer goes when the client hangs up. The first part waits one
      // interval too, so parts leave at about 150, 300, 450 and 600 ms.
      auto* timer = new QTimer(socket);
      auto next = std::make_shared<int>(0);
      connect(timer, &QTimer::timeout, socket, [socket, timer, next, body = route.body] {
        socket->write(Part(body, (*next)++));
        if (*next == Parts) {
          timer->stop();
          socket->disconnectFromHost();
        }
      });
      timer->start(PartIntervalMs);
      break;
    }
  }
}

}  // namespace korvalin
