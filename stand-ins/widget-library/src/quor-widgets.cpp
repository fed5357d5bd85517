#include "quorkit/quor-widgets.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>

#include "quorkit/image-manager.h"

QuorButton::QuorButton(const QString& text, int kind, QWidget* parent) : QPushButton(text, parent), kind_(kind) {
  setObjectName(kind == 0 ? QStringLiteral("forward_button") : QStringLiteral("back_button"));
  setProperty("kind", kind);
  setCursor(Qt::PointingHandCursor);
}

QuorIconButton::QuorIconButton(QWidget* parent) : QToolButton(parent) {
  setAutoRaise(true);
  setCursor(Qt::PointingHandCursor);
}

QuorIconButton::QuorIconButton(const QString& icon, QWidget* parent) : QuorIconButton(parent) { setAllIcon(icon); }

void QuorIconButton::setAllIcon(const QString& normal, const QString& hover, const QString& pressed,
                                const QString& disabled) {
  normal_ = normal;
  hover_ = hover.isEmpty() ? normal : hover;
  pressed_ = pressed.isEmpty() ? normal : pressed;
  disabled_ = disabled.isEmpty() ? normal : disabled;
  showImage(isEnabled() ? normal_ : disabled_);
}

void QuorIconButton::applyHoverStyle() { showImage(hover_); }
void QuorIconButton::applyNormalStyle() { showImage(normal_); }

void QuorIconButton::showImage(const QString& name) {
  if (name.isEmpty()) return;
  const QPixmap pixmap = getGlobalImage(name);
  if (!pixmap.isNull()) setIcon(QIcon(pixmap));
}

void QuorIconButton::enterEvent(QEnterEvent* event) {
  if (isEnabled()) applyHoverStyle();
  QToolButton::enterEvent(event);
}

void QuorIconButton::leaveEvent(QEvent* event) {
  if (isEnabled()) applyNormalStyle();
  QToolButton::leaveEvent(event);
}

QuorCheckBox::QuorCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
  setCursor(Qt::PointingHandCursor);
}

QuorRadioButton::QuorRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
  setCursor(Qt::PointingHandCursor);
}

QuorComboBox::QuorComboBox(QWidget* parent) : QComboBox(parent) {}

QuorLabel::QuorLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

QuorVerticalScrollArea::QuorVerticalScrollArea(QWidget* parent) : QScrollArea(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
}

void QuorVerticalScrollArea::setShadowSize(double size) {
  shadow_ = size;
  viewport()->update();
}

void QuorVerticalScrollArea::paintEvent(QPaintEvent* event) {
  QScrollArea::paintEvent(event);
  if (shadow_ <= 0 || verticalScrollBar()->value() == 0) return;
  QPainter painter(viewport());
  QLinearGradient shade(0, 0, 0, shadow_);
  shade.setColorAt(0, QColor(0, 0, 0, 40));
  shade.setColorAt(1, QColor(0, 0, 0, 0));
  painter.fillRect(QRectF(0, 0, viewport()->width(), shadow_), shade);
}

QuorFootbar::QuorFootbar(QWidget* parent) : QWidget(parent), layout_(new QHBoxLayout(this)) {
  setObjectName(QStringLiteral("QuorFootbar"));
  layout_->setContentsMargins(0, 0, 0, 0);
}

void QuorFootbar::pushRightWidget(QWidget* widget) { right_.append(widget); }
void QuorFootbar::pushLeftWidget(QWidget* widget) { left_.append(widget); }

void QuorFootbar::init() {
  if (laidOut_) return;
  laidOut_ = true;
  for (QWidget* w : left_) layout_->addWidget(w);
  layout_->addStretch(1);
  for (QWidget* w : right_) layout_->addWidget(w);
}

void QuorFootbar::setMargins(int left, int top, int right, int bottom) {
  layout_->setContentsMargins(left, top, right, bottom);
}

void QuorFootbar::setSpacing(int spacing) { layout_->setSpacing(spacing); }
