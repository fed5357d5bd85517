// Turns the system's file-open events into signals: the browser hands the
// sign-in back to the wizard as a file-open event of its callback address.
#pragma once

#include <QObject>
#include <QString>

// Installed on the application for the whole run. GUI thread only.
class FileOpenEventFilter : public QObject {
  Q_OBJECT

 public:
  explicit FileOpenEventFilter(QObject* parent = nullptr);

  // Emits urlOpened for an event with an address, else fileOpened for one with
  // a file name; never stops the event.
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void urlOpened(const QString& url);
  void fileOpened(const QString& file);
};
