// The small white sheet with a spinning animation and one line of text shown
// over the window while a request to the service is under way.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>

class QEventLoop;
class QLabel;
class QMovie;

// exec() shows the frame and waits in a nested event loop until quit(), so a
// page can emit its request and wait while the reply arrives queued. GUI thread
// only.
class NimbraLoadingFrame : public QFrame {
  Q_OBJECT

 public:
  explicit NimbraLoadingFrame(QWidget* parent = nullptr);

  // A movie of the GIF at `gifPath`, scaled to 16 × 16, on the animation label
  // (not started here). Owned by the frame. An unreadable file leaves a movie
  // that is not valid; the frame still works.
  void setAnimation(const QString& gifPath);
  // A still picture in place of the animation.
  void setIcon(const QPixmap& pixmap);
  void setText(const QString& text);
  QString text() const;

  // Fixes the width to the text plus room for the animation, shows the frame,
  // starts a valid movie and waits in a fresh nested loop until quit(). Returns
  // the loop's exit code.
  int exec();
  // Ends the current wait (if any) with 0 and hides the frame.
  void quit();
  // Shows the frame without waiting.
  void showSheet();

 private:
  QLabel* animation_;
  QLabel* text_;
  QMovie* movie_ = nullptr;
  QPointer<QEventLoop> loop_;
};
