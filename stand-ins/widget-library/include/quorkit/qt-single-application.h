// The application object of a program that runs once per user: a second start
// hands a message to the first and ends.
#pragma once

#include <QApplication>
#include <QString>

class QLocalServer;

// The instance is found through a local socket named after the application
// (the environment variable QUORKIT_SINGLE_APP_ID, when set, names it instead,
// so that tests can run side by side). GUI thread only.
class QtSingleApplication : public QApplication {
  Q_OBJECT

 public:
  QtSingleApplication(int& argc, char** argv, bool gui = true);
  ~QtSingleApplication() override;

  // True when another instance is running. The first call of an instance that
  // finds none starts listening, so that later starts find it.
  bool isRunning();
  // Hands `message` to the running instance; false when none accepted it
  // within `timeoutMs`.
  bool sendMessage(const QString& message, int timeoutMs = 5000);
  // The socket name the instances meet on.
  QString id() const { return id_; }

 signals:
  void messageReceived(const QString& message);

 private:
  void readConnections();
  QString id_;
  QLocalServer* server_ = nullptr;
};
