#include "quorkit/quor-mask.h"

#include <QEvent>
#include <QPainter>

QuorMask* QuorMask::createMask(QWidget* widget, QWidget* window, const QColor& colour) {
  if (!widget || !window) return nullptr;
  return new QuorMask(widget, window, colour);
}

QuorMask::QuorMask(QWidget* widget, QWidget* window, const QColor& colour)
    : QWidget(window), widget_(widget), window_(window), colour_(colour), holdsWindow_(widget->isWindow()) {
  setObjectName(QStringLiteral("QuorMask"));
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(window->rect());
  window->installEventFilter(this);
  widget->installEventFilter(this);
  // A sheet answered or destroyed without ever hiding must not leave its shade.
  connect(widget, &QObject::destroyed, this, [this] {
    hide();
    if (holdsWindow_) deleteLater();
  });
  if (!holdsWindow_) widget->setParent(this);
  centre();
  raise();
  show();
  if (!holdsWindow_) widget->show();
}

QuorMask::~QuorMask() {
  // The held frame is deleted with this layer's children only after this part of
  // the object is gone: it must no longer call back into it.
  if (widget_) {
    disconnect(widget_, nullptr, this, nullptr);
    widget_->removeEventFilter(this);
  }
  if (window_) window_->removeEventFilter(this);
}

void QuorMask::centre() {
  if (!widget_) return;
  setGeometry(window_->rect());
  const QSize size = widget_->size().isEmpty() ? widget_->sizeHint() : widget_->size();
  if (holdsWindow_) {
    const QPoint topLeft = window_->mapToGlobal(window_->rect().center()) - QPoint(size.width() / 2, size.height() / 2);
    widget_->move(topLeft);
  } else if (widget_->parentWidget() == this) {
    widget_->move(rect().center() - QPoint(size.width() / 2, size.height() / 2));
  }
}

bool QuorMask::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Resize) {
    centre();
  } else if (widget_ && watched == widget_) {
    switch (event->type()) {
      case QEvent::Hide:
        hide();
        if (holdsWindow_) {
          widget_->removeEventFilter(this);
          deleteLater();
        }
        break;
      case QEvent::Show:
        if (holdsWindow_ || widget_->parentWidget() == this) {
          centre();
          raise();
          show();
        }
        break;
      case QEvent::ParentChange:
        // The widget moved on to a newer layer: let it go, so deleting this
        // layer does not take it along.
        if (!holdsWindow_ && widget_->parentWidget() != this) widget_->removeEventFilter(this);
        break;
      case QEvent::Resize:
        centre();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void QuorMask::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), colour_);
}
