// The shade laid over a window while a sheet or the loading frame shows.
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// GUI thread only.
class QuorMask : public QWidget {
  Q_OBJECT

 public:
  // Lays a new mask layer, a child of `window` covering it in `colour`.
  // A widget that is not a window itself (the loading frame) is moved onto the
  // layer, which becomes its parent, centred; a window (a sheet) keeps its
  // parent and is centred over `window`. The shade hides when `widget` hides;
  // for a window the layer then deletes itself. A layer deleted after the
  // widget has moved on to a newer layer does not take it along. Returns the
  // layer (owned by `window`); null when either pointer is null.
  static QuorMask* createMask(QWidget* widget, QWidget* window, const QColor& colour);

  ~QuorMask() override;
  QColor colour() const { return colour_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QuorMask(QWidget* widget, QWidget* window, const QColor& colour);
  void centre();

  QPointer<QWidget> widget_;
  QPointer<QWidget> window_;
  QColor colour_;
  bool holdsWindow_;
};
