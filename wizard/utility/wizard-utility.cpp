/*
 * The process-wide helper: a loading frame made once over the main window, shown on a mask by
 * showMask() and ended by hideMask(), and a modal sheet listing disks whose planned size does not
 * fit. setWizard() and initialize() must run before showMask() does anything; without a window or
 * frame, both mask calls return silently.
 */
#include "utility/wizard-utility.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/display-helpers.h"
#include "quorkit/dpi-info.h"
#include "quorkit/quor-mask.h"
#include "quorkit/quor-message-sheet.h"
#include "quorkit/style-manager.h"
#include "quorkit/ui-path-manager.h"
#include "strings/str-table.h"
#include "utility/nimbra-loading-frame.h"

WizardUtility* WizardUtility::getInstance() {
  // A function-local static, made on the first call. The default constructor has no window, so its
  // initialize() makes nothing.
  static WizardUtility instance;
  return &instance;
}

WizardUtility::WizardUtility() { initialize(); }

WizardUtility::WizardUtility(QWidget* wizard) : wizard_(wizard) { initialize(); }

void WizardUtility::setWizard(QWidget* wizard) { wizard_ = wizard; }

void WizardUtility::initialize() {
  // Runs at most once while the frame lives. If the frame is destroyed, the QPointer turns null
  // and a later call makes a new one.
  if (loadingFrame_ || !wizard_) return;
  loadingFrame_ = new NimbraLoadingFrame(wizard_);
  loadingFrame_->setAnimation(UIPathManager::getInstance()->getPath(QStringLiteral("resource_path")) +
                              QStringLiteral("/images/footer_status_loading_4x.gif"));
  loadingFrame_->hide();
}

void WizardUtility::showMask(const QString& text) {
  if (!loadingFrame_ || !wizard_) return;
  loadingFrame_->setText(text);
  // The frame still sits on the layer of the previous wait: that layer goes.
  QObject* previous = loadingFrame_->parent();
  // On the first wait the frame's parent is the window itself, which must stay. Each later parent
  // is an old mask layer, deleted once control is back in the event loop.
  if (previous != wizard_) previous->deleteLater();
  QuorMask::createMask(loadingFrame_, wizard_, QColor(255, 255, 255, 153));
  // Blocks here until hideMask(); queued replies are still delivered while it waits.
  loadingFrame_->exec();
}

void WizardUtility::hideMask() {
  // Meant to be called from inside the nested loop that showMask() runs.
  if (loadingFrame_) loadingFrame_->quit();
}

void WizardUtility::showSizeNotEnoughSheet(const std::vector<std::tuple<int, uint64_t, uint64_t>>& shortfalls,
                                           QWidget* parent) {
  const QString lineOpen = DPIinfo::getScaledStyleSheet(QStringLiteral("<div style=\"line-height: 24px;\">"));
  QString informative = QStringList{StrTable::LoadStr(41) + QStringLiteral("<br>"),
                                    StrTable::LoadStr(110) + StrTable::LoadStr(310) + QStringLiteral("<br>")}
                            .join(QStringLiteral("<p style='line-height: 24px;'></p>"));
  informative = lineOpen + informative + QStringLiteral("</div>");
  // Puts a green colour style in front of every "href=" in the informative text.
  informative.replace(QStringLiteral("href="), QStringLiteral("style='color:#01845D;'href="));
  const QString title = DPIinfo::getScaledStyleSheet(QStringLiteral("<div style=\"line-height: 32px;\">")) +
                        StrTable::LoadStr(381) + QStringLiteral("</div>");

  QuorMessageSheet sheet(QuorMessageSheet::Information, title, informative, parent, false);
  sheet.setText(title, getStyleSheet(QStringLiteral("text_18px_grey_tier1_900")));
  sheet.setInformativeText(informative, getStyleSheet(QStringLiteral("text_15px_grey_tier1")));
  sheet.setSpacing(6, 0, 0, 26);
  sheet.setButtonBoxSpacing(6);
  sheet.setLayoutMargins(24, 24, 24, 16);
  sheet.setWidth(480);

  // The rows go below the texts, in the sheet's text column.
  QVBoxLayout* rows = nullptr;
  // Walks the sheet's layout to its text column: the first item of the outer column, then the
  // first item of that row. If any step is missing or of another type, rows stays null and the
  // sheet shows without rows.
  if (auto* outer = qobject_cast<QVBoxLayout*>(sheet.layout())) {
    QLayoutItem* first = outer->itemAt(0);
    QLayout* row = first ? first->layout() : nullptr;
    QLayoutItem* inner = row ? row->itemAt(0) : nullptr;
    rows = inner ? qobject_cast<QVBoxLayout*>(inner->layout()) : nullptr;
  }
  if (rows) {
    for (const auto& [disk, planned, capacity] : shortfalls) {
      QString plannedText, capacityText;
      bytesToHumanReadable1000(planned, plannedText);
      bytesToHumanReadable1000(capacity, capacityText);
      // The left label is text 173 with the disk number. The right one reads planned / capacity,
      // with the planned part in red.
      auto* left = new QLabel(lineOpen + StrTable::LoadStr(173).arg(disk) + QStringLiteral("</div>"), &sheet);
      auto* right = new QLabel(lineOpen +
                                   QStringLiteral("%1 / %2").arg(
                                       QStringLiteral("<font color=\"red\">%1</font>").arg(plannedText), capacityText) +
                                   QStringLiteral("</div>"),
                               &sheet);
      for (QLabel* label : {left, right}) {
        label->setStyleSheet(getStyleSheet(QStringLiteral("text_15px_grey_tier1")));
        // Both labels get a fixed height of 32 times the DPI factor.
        label->setFixedHeight(static_cast<int>(32 * DPIinfo::getDPI()));
      }
      auto* line = new QHBoxLayout;
      line->setSpacing(0);
      line->setContentsMargins(0, 0, 0, 0);
      line->addWidget(left);
      line->addStretch(1);
      line->addWidget(right);
      rows->addLayout(line);
    }
  }
  // Without a parent no dimming mask is made; the sheet still runs modally and blocks until
  // closed.
  if (parent) QuorMask::createMask(&sheet, parent->window(), QColor(0, 0, 0, 60));
  sheet.exec();
}
