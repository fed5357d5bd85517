/*
 * A clickable label: a left press followed by a left release inside its rectangle emits clicked(),
 * and with hover underline on, the font is underlined on entering and restored on leaving.
 */
#include "quorkit/link-label.h"

#include <QEnterEvent>
#include <QMouseEvent>

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setCursor(Qt::PointingHandCursor);
}

void LinkLabel::setHyperLink(const QString& link) { link_ = link; }

void LinkLabel::setHoverUnderline(bool on) { hoverUnderline_ = on; }

void LinkLabel::setUnderline(bool on) {
  QFont f = font();
  f.setUnderline(on);
  setFont(f);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the label, or one without a prior left press, emits nothing; pressed_ is
  // cleared either way.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (click) emit clicked();
}

void LinkLabel::enterEvent(QEnterEvent* event) {
  if (hoverUnderline_) setUnderline(true);
  QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
  if (hoverUnderline_) setUnderline(false);
  QLabel::leaveEvent(event);
}
