/*
 * Makes a column header act as one target. Hovering recolours the label and restyles the button,
 * and a press followed by a release on the widget emits the button's clicked signal.
 */
#include "pages/title-wrap-widget.h"

#include <QLabel>

#include "quorkit/quor-widgets.h"

TitleWrapWidget::TitleWrapWidget(QWidget* parent) : QWidget(parent) {}

void TitleWrapWidget::setLabelIcon(QLabel* label, QuorIconButton* button) {
  label_ = label;
  button_ = button;
  // The label's own style is saved once, so each hover colour is appended to that style rather
  // than piled onto the previous one.
  labelStyle_ = label ? label->styleSheet() : QString();
}

void TitleWrapWidget::enterEvent(QEnterEvent* event) {
  if (label_) label_->setStyleSheet(labelStyle_ + QStringLiteral("QLabel{color: #01845D;}"));
  if (button_) button_->applyHoverStyle();
  QWidget::enterEvent(event);
}

void TitleWrapWidget::leaveEvent(QEvent* event) {
  if (label_) label_->setStyleSheet(labelStyle_ + QStringLiteral("QLabel{color: rgba(32, 32, 32, 0.6);}"));
  if (button_) button_->applyNormalStyle();
  QWidget::leaveEvent(event);
}

void TitleWrapWidget::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  QWidget::mousePressEvent(event);
}

void TitleWrapWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (pressed_ && button_) {
    pressed_ = false;
    emit button_->clicked(true);
  }
  QWidget::mouseReleaseEvent(event);
}
