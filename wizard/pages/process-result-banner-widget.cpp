/*
 * Builds the result banner as an icon label beside a word-wrapped text label and restyles both
 * whenever a mode is set. setMode picks the background colour, text colour and icon from a small
 * table indexed by the mode, then applies DPI-scaled style sheets; text() reads back the line that
 * is shown.
 */
#include "pages/process-result-banner-widget.h"

#include <QHBoxLayout>
#include <QLabel>

#include "quorkit/dpi-info.h"
#include "quorkit/image-manager.h"

namespace {

// Multiplies by the screen factor and truncates, so 30 px at a factor of 1.5 gives 45.
int scaled(int px) { return static_cast<int>(px * DPIinfo::getDPI()); }

struct ModeLook {
  const char* background;
  const char* text;
  const char* image;
};

}  // namespace

ProcessResultBannerWidget::ProcessResultBannerWidget(QWidget* parent)
    : QWidget(parent), text_(new QLabel(this)), icon_(new QLabel(this)) {
  text_->setWordWrap(true);
  icon_->setFixedSize(scaled(30), scaled(30));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(icon_);
  layout->addSpacing(scaled(8));
  layout->addWidget(text_);
}

void ProcessResultBannerWidget::setMode(Mode mode, const QString& text) {
  // Entries are in the order Done, Fail, Cancel, so `mode - Done` indexes them: Fail (2) picks
  // entry 1.
  static const ModeLook kLooks[] = {
      {"rgb(240, 248, 241)", "rgb(60, 168, 74)", "status_done"},
      {"rgb(253, 240, 240)", "rgb(230, 64, 64)", "status_fail"},
      {"rgb(241, 242, 243)", "rgb(124, 127, 127)", "status_cancel"},
  };
  QString background = QStringLiteral("QWidget {background-color: %1;}");
  QString foreground = QStringLiteral("QLabel { color: %1;}");
  // The bounds check keeps the index inside the three entries.
  if (mode >= Done && mode <= Cancel) {
    const ModeLook& look = kLooks[mode - Done];
    background = background.arg(QLatin1String(look.background));
    foreground = foreground.arg(QLatin1String(look.text));
    icon_->setPixmap(getGlobalImage(QLatin1String(look.image)));
  }
  mode_ = mode;
  text_->setText(text);
  // The background rule targets QWidget, so the text label is restyled afterwards to set its own
  // colour.
  setStyleSheet(DPIinfo::getScaledStyleSheet(background));
  text_->setStyleSheet(DPIinfo::getScaledStyleSheet(foreground));
}

QString ProcessResultBannerWidget::text() const { return text_->text(); }
