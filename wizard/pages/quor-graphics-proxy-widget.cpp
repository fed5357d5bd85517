/*
 * Frames a widget in a graphics scene, such as a choice card. A fresh shadow is built on each
 * hover enter and dropped on leave, so its colour follows the button's checked state at the moment
 * the pointer arrives. paint clips to a rounded rectangle before the base class draws, which cuts
 * the embedded widget's corners.
 */
#include "pages/quor-graphics-proxy-widget.h"

#include <QAbstractButton>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>

#include "quorkit/dpi-info.h"

QuorGraphicsProxyWidget::QuorGraphicsProxyWidget(QGraphicsItem* parent) : QGraphicsProxyWidget(parent) {
  setAcceptHoverEvents(true);
}

void QuorGraphicsProxyWidget::hoverEnterEvent(QGraphicsSceneHoverEvent* event) {
  const auto* button = qobject_cast<const QAbstractButton*>(widget());
  // A widget that is not a button always gets the black shadow.
  QColor colour = button && button->isChecked() ? QColor(0x18, 0x7A, 0xF2) : QColor(Qt::black);
  colour.setAlphaF(0.16f);
  auto* shadow = new QGraphicsDropShadowEffect;  // owned by the item once set
  shadow->setColor(colour);
  // Offset and blur grow with the screen factor: at 2.0 the offset is 4 px and the blur 16 px.
  shadow->setOffset(0, 2 * DPIinfo::getDPI());
  shadow->setBlurRadius(8 * DPIinfo::getDPI());
  setGraphicsEffect(shadow);
  QGraphicsProxyWidget::hoverEnterEvent(event);
}

void QuorGraphicsProxyWidget::hoverLeaveEvent(QGraphicsSceneHoverEvent* event) {
  setGraphicsEffect(nullptr);  // deletes the shadow
  QGraphicsProxyWidget::hoverLeaveEvent(event);
}

void QuorGraphicsProxyWidget::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  QPainterPath path;
  path.addRoundedRect(rect(), 4, 4);
  // The clip is set before the base paint, so the widget's own drawing is also cut to the 4 px
  // corners.
  painter->setClipPath(path);
  painter->drawPath(path);
  QGraphicsProxyWidget::paint(painter, option, widget);
}
