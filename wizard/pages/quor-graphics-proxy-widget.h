// A widget in a graphics scene that drops a shadow while the pointer is over it
// and paints itself with rounded corners: the frame of a choice card.
#pragma once

#include <QGraphicsProxyWidget>

// GUI thread only.
class QuorGraphicsProxyWidget : public QGraphicsProxyWidget {
 public:
  explicit QuorGraphicsProxyWidget(QGraphicsItem* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  // A shadow, blue over a checked card and black otherwise, at alpha 0.16.
  void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
  // Removes the shadow.
  void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
};
