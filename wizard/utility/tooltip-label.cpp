/*
 * Builds a separate frameless, always-on-top window with one word-wrapped label per line. The
 * window is sized once, in the constructor. event() places it beside the label and shows it on
 * pointer enter, and hides it on leave. The label holds the window through a QPointer; the
 * destructor hides it and deletes it later.
 */
#include "utility/tooltip-label.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

#include "quorkit/dpi-info.h"
#include "quorkit/style-manager.h"

TooltipLabel::TooltipLabel(const QList<QString>& lines, QWidget* parent, bool simple) : QLabel(parent) {
  const double dpi = DPIinfo::getDPI();
  // With no parent the window is not deleted with the label; the destructor does that.
  auto* window = new QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
  window->setAttribute(Qt::WA_TranslucentBackground);
  auto* frame = new QFrame(window);
  frame->setObjectName(QStringLiteral("TOOLTIP"));
  frame->setStyleSheet(getStyleSheet(simple ? QStringLiteral("tooltip_frame_simple") : QStringLiteral("tooltip_frame")));
  auto* shadow = new QGraphicsDropShadowEffect(frame);
  shadow->setBlurRadius(8);
  shadow->setColor(QColor(0, 0, 0, 30));
  shadow->setOffset(0, 0);
  frame->setGraphicsEffect(shadow);
  auto* layout = new QVBoxLayout(frame);
  layout->setAlignment(Qt::AlignTop);
  layout->setSpacing(0);
  layout->setContentsMargins(16, 4, 16, 4);

  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, plainTextWidth(line));
  const int width = std::min(widest, static_cast<int>(520 * dpi));
  for (const QString& line : lines) {
    auto* text = new QLabel(line, frame);
    text->setStyleSheet(getStyleSheet(QStringLiteral("text_tooltip")));
    text->setAlignment(Qt::AlignVCenter);
    text->setWordWrap(true);
    text->setFixedWidth(width);
    text->setMinimumHeight(24);
    layout->addWidget(text);
  }
  const QSize hint = frame->sizeHint();
  // The extra is added before the DPI factor is applied, and the frame keeps its unscaled hint.
  const int extra = simple ? 0 : 6;
  window->resize(static_cast<int>((hint.width() + extra) * dpi), static_cast<int>((hint.height() + extra) * dpi));
  frame->resize(hint);
  window->hide();
  tooltipWindow_ = window;
}

TooltipLabel::~TooltipLabel() {
  if (tooltipWindow_) {
    tooltipWindow_->hide();
    tooltipWindow_->deleteLater();
    tooltipWindow_ = nullptr;
  }
}

int TooltipLabel::plainTextWidth(const QString& text) {
  QTextDocument document;
  document.setHtml(text);
  const QRect box = QFontMetrics(QApplication::font()).boundingRect(document.toPlainText());
  // Right minus left plus one counts both edge pixels of the bounding box.
  return box.right() - box.left() + 1;
}

bool TooltipLabel::event(QEvent* event) {
  // Once the window is gone, the label acts as a plain QLabel.
  if (!tooltipWindow_) return QLabel::event(event);
  if (event->type() == QEvent::Leave) {
    tooltipWindow_->hide();
    return true;
  }
  if (event->type() == QEvent::Enter) {
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window goes to the right of the label when it fits the primary screen's available width,
    // else to the left. For example, a corner at x 900, a label 40 wide, a window 300 wide and a
    // screen 1200 wide: 1240 is not below 1200, so x is 600.
    const int x = corner.x() + width() + tooltipWindow_->width() < screen.width() ? corner.x() + width()
                                                                                  : corner.x() - tooltipWindow_->width();
    // The same test decides between below and above.
    const int y = corner.y() + height() + tooltipWindow_->height() < screen.height()
                      ? corner.y() + height()
                      : corner.y() - tooltipWindow_->height();
    const double dpi = DPIinfo::getDPI();
    // The position is multiplied by the DPI factor before the move.
    tooltipWindow_->move(static_cast<int>(x * dpi), static_cast<int>(y * dpi));
    tooltipWindow_->show();
    return true;
  }
  return QLabel::event(event);
}
