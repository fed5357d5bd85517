/*
 * Builds the loading sheet: an animation label and a text label in one row on a white, shadowed
 * frame. Its wait is a nested QEventLoop. setAnimation() replaces the movie, exec() sizes the
 * frame, shows it and blocks, and quit() releases the blocked exec() and hides the frame.
 */
#include "utility/nimbra-loading-frame.h"

#include <QEventLoop>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>

#include <cmath>

#include "quorkit/dpi-info.h"
#include "quorkit/style-manager.h"

namespace {
int scaled(double value) { return static_cast<int>(value * DPIinfo::getDPI()); }
}  // namespace

NimbraLoadingFrame::NimbraLoadingFrame(QWidget* parent)
    : QFrame(parent), animation_(new QLabel(this)), text_(new QLabel(this)) {
  auto* layout = new QHBoxLayout;
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addSpacing(scaled(16));
  layout->addWidget(animation_);
  layout->addSpacing(scaled(10));
  layout->addWidget(text_);
  layout->addStretch(1);
  text_->setStyleSheet(getStyleSheet(QStringLiteral("component.message_sheet_text")));
  setObjectName(QStringLiteral("NimbraLoadingFrame"));
  // The selector matches this object name only, so the child labels keep their own styles.
  setStyleSheet(DPIinfo::getScaledStyleSheet(QStringLiteral("QFrame#NimbraLoadingFrame { background-color: white;}")));
  auto* shadow = new QGraphicsDropShadowEffect(this);
  shadow->setOffset(0, scaled(4));
  shadow->setBlurRadius(scaled(12));
  shadow->setColor(QColor(0, 0, 0, 61));
  setGraphicsEffect(shadow);
  setMaximumSize(scaled(480), scaled(40));
  setLayout(layout);
}

void NimbraLoadingFrame::setAnimation(const QString& gifPath) {
  // The old movie is deleted first, so the frame owns at most one movie at a time.
  delete movie_;
  movie_ = new QMovie(gifPath, QByteArray(), this);
  const int side = static_cast<int>(std::lround(16 * DPIinfo::getDPI()));
  movie_->setScaledSize(QSize(side, side));
  animation_->setMovie(movie_);
}

void NimbraLoadingFrame::setIcon(const QPixmap& pixmap) { animation_->setPixmap(pixmap); }

void NimbraLoadingFrame::setText(const QString& text) { text_->setText(text); }

QString NimbraLoadingFrame::text() const { return text_->text(); }

int NimbraLoadingFrame::exec() {
  // The text's hint plus 58 is scaled as a whole; for example a hint of 100 at factor 2 gives 316.
  setFixedWidth(scaled(text_->sizeHint().width() + 58));
  show();
  if (animation_->movie() && animation_->movie()->isValid()) animation_->movie()->start();
  // A fresh loop each time: an exit meant for an older wait never ends this one.
  auto* loop = new QEventLoop(this);
  loop_ = loop;
  const int result = loop->exec();
  // loop_ is cleared only while it still names this loop, so a newer wait started in the meantime
  // keeps its own.
  if (loop_ == loop) loop_ = nullptr;
  loop->deleteLater();
  return result;
}

void NimbraLoadingFrame::quit() {
  // With no wait running, this only hides the frame.
  if (loop_) loop_->exit(0);
  hide();
}

void NimbraLoadingFrame::showSheet() { show(); }
