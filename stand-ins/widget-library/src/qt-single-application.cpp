/*
 * Single-instance application over a local socket: isRunning probes the socket name and, finding
 * no listener, becomes the server; sendMessage writes one UTF-8 message and disconnects;
 * readConnections reads each incoming connection until it closes and passes the text to the test
 * control hook or emits messageReceived.
 */
#include "quorkit/qt-single-application.h"

#include <QLocalServer>
#include <QLocalSocket>

#include "quorkit/test-control.h"

#include <unistd.h>

namespace {
// A message is its UTF-8 bytes; the sender closes the connection after it.
constexpr int kReadWaitMs = 2000;
}  // namespace

QtSingleApplication::QtSingleApplication(int& argc, char** argv, bool gui) : QApplication(argc, argv) {
  Q_UNUSED(gui);
  const QByteArray forced = qgetenv("QUORKIT_SINGLE_APP_ID");
  // The default name joins the application name and the user id, so each user gets a separate
  // instance.
  id_ = forced.isEmpty() ? QStringLiteral("quorkit-%1-%2").arg(applicationName()).arg(getuid())
                         : QString::fromLocal8Bit(forced);
}

QtSingleApplication::~QtSingleApplication() = default;

bool QtSingleApplication::isRunning() {
  // Once this instance listens, it is itself the running one.
  if (server_) return false;
  QLocalSocket probe;
  probe.connectToServer(id_);
  if (probe.waitForConnected(500)) return true;
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(id_)) {
    // A socket file left by an instance that died: nobody answered on it.
    QLocalServer::removeServer(id_);
    server_->listen(id_);
  }
  connect(server_, &QLocalServer::newConnection, this, &QtSingleApplication::readConnections);
  return false;
}

bool QtSingleApplication::sendMessage(const QString& message, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(id_);
  // Fails when no listener answers within the timeout.
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(message.toUtf8());
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMs);
  return true;
}

void QtSingleApplication::readConnections() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    QByteArray bytes;
    // Reading stops when the sender disconnects or no bytes arrive for two seconds.
    while (socket->state() == QLocalSocket::ConnectedState && socket->waitForReadyRead(kReadWaitMs))
      bytes += socket->readAll();
    bytes += socket->readAll();
    socket->deleteLater();
    // A connection without bytes is a later start probing for this instance.
    if (bytes.isEmpty()) continue;
    const QString message = QString::fromUtf8(bytes);
    if (quorkit::testing::handleControlMessage(message)) continue;
    emit messageReceived(message);
  }
}
