/*
 * Builds the hand-over page: a bordered row naming the system volume, a two-step guide with help
 * links and a QR image, and a foot bar whose only button is Restore Now. initializePage fills the
 * volume row from the disk-mapping plan. Restore Now emits sigStartMigrateAsst to the hub and
 * shows the loading mask. The hub's answer arrives in slotStartMigrateAsstDone, which re-sends
 * every second while the service answers RetryLater, quits the application on Success, and
 * otherwise drops the mask and shows the error. migrateRequestFinished_, set by that slot, decides
 * whether closing the window asks first.
 */
#include "pages/migrate-tutorial-page.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "base/client-error.h"
#include "common/display-helpers.h"
#include "disk-layout/mapping-info.h"
#include "disk-mapping/disk-mapping-manager.h"
#include "error-message/error-message.h"
#include "hub/global-connecter.h"
#include "quorkit/dpi-info.h"
#include "quorkit/image-manager.h"
#include "quorkit/quor-message-sheet.h"
#include "quorkit/quor-widgets.h"
#include "quorkit/style-manager.h"
#include "strings/str-table.h"
#include "utility/wizard-utility.h"

namespace {

// Looks a style sheet up in the kit's style table by its Latin-1 key.
QString kitStyle(const char* key) { return getStyleSheet(QString::fromLatin1(key)); }

// Scales the line-height template first and fills %1 afterwards, so only the template passes
// through the scaler and the step text is left as it is.
QString wrapped(const QString& text) {
  return DPIinfo::getScaledStyleSheet(QStringLiteral("<div style=\"line-height: 24px;\">%1</div>")).arg(text);
}

QLabel* numberLabel(const QString& number, QWidget* parent) {
  auto* label = new QLabel(number, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet(kitStyle("tutorial_number_label"));
  label->setFixedSize(dpiScaled(32), dpiScaled(32));
  return label;
}

// The fixed 736 px width with word wrap makes a long translation wrap onto more lines instead of
// widening the page.
QLabel* stepText(const QString& text, QWidget* parent) {
  auto* label = new QLabel(wrapped(text), parent);
  label->setStyleSheet(kitStyle("text_15px_grey"));
  label->setWordWrap(true);
  label->setFixedWidth(dpiScaled(736));
  return label;
}

}  // namespace

// The widgets must exist before connectSignal, which connects restoreNowButton_; in the other
// order it would connect a null button.
MigrateTutorialPage::MigrateTutorialPage(QWidget* parent) : QWidget(parent) {
  initializeUI();
  connectSignal();
}

void MigrateTutorialPage::initializeFootBar() {
  restoreNowButton_ = new QuorButton(StrTable::LoadStr(398), 0, this);
  restoreNowButton_->setFocusPolicy(Qt::StrongFocus);
  restoreNowButton_->setFixedHeight(dpiScaled(32));
  restoreNowButton_->setMinimumWidth(dpiScaled(120));  // room for the longest translation of its text
  footbar_ = new QuorFootbar(this);
  footbar_->pushRightWidget(restoreNowButton_);
  footbar_->init();
  footbar_->setMargins(24, 10, 24, 18);
  footbar_->setSpacing(12);
  footbar_->setFixedSize(dpiScaled(900), dpiScaled(60));
}

void MigrateTutorialPage::initializeUI() {
  // The foot bar is built first because the page layout at the end adds footbar_.
  initializeFootBar();

  auto* systemRow = new QWidget(this);
  systemRow->setObjectName(QStringLiteral("SystemVGWidget"));
  systemRow->setStyleSheet(
      QStringLiteral("QWidget#SystemVGWidget{border: 1px solid rgba(171,181,194,0.40); border-radius: 4px;}"));
  auto* systemLayout = new QHBoxLayout(systemRow);
  systemLayout->setSpacing(0);
  systemLayout->setContentsMargins(16, 16, 16, 16);
  // Shows "-" until updateSystemVG finds a plan that restores the system.
  systemVolumeLabel_ = new QLabel(QStringLiteral("-"), systemRow);
  systemVolumeLabel_->setStyleSheet(kitStyle("text_15px_grey_tier1"));
  systemVolumeLabel_->setFixedHeight(dpiScaled(32));
  auto* toBeRestored = new QLabel(StrTable::LoadStr(356), systemRow);
  toBeRestored->setStyleSheet(kitStyle("text_15px_grey"));
  toBeRestored->setFixedHeight(dpiScaled(32));
  systemLayout->addWidget(systemVolumeLabel_);
  systemLayout->addStretch(1);
  systemLayout->addWidget(toBeRestored);

  auto* stepsTitle = new QLabel(StrTable::LoadStr(399), this);
  stepsTitle->setStyleSheet(kitStyle("text_15px_grey_tier1_700"));
  stepsTitle->setFixedHeight(dpiScaled(32));

  // Help links show green.
  QString firstText = StrTable::LoadStr(403);
  // Every href= in the text gets an inline colour in front of it, e.g. <a href="x"> becomes <a
  // style='color:#01845D;'href="x">.
  firstText.replace(QStringLiteral("href="), QStringLiteral("style='color:#01845D;'href="));
  QLabel* first = stepText(firstText, this);
  // Clicking a link opens it in the system browser instead of only emitting linkActivated.
  first->setOpenExternalLinks(true);
  auto* code = new QLabel(this);
  code->setAlignment(Qt::AlignCenter);
  code->setPixmap(scaledPixmap(getGlobalImage(QStringLiteral("qrcode_migrate_tutorial")), 100));
  code->setFixedSize(dpiScaled(100), dpiScaled(100));
  auto* firstColumn = new QVBoxLayout;
  firstColumn->setSpacing(0);
  firstColumn->setContentsMargins(0, 0, 0, 0);
  firstColumn->addSpacing(dpiScaled(4));
  firstColumn->addWidget(first);
  firstColumn->addSpacing(dpiScaled(12));
  firstColumn->addWidget(code, 0, Qt::AlignHCenter);
  auto* step1 = new QHBoxLayout;
  step1->setSpacing(0);
  // Top alignment keeps the badge level with the first text line rather than centred on the taller
  // text-and-code column.
  step1->addWidget(numberLabel(QStringLiteral("1"), this), 0, Qt::AlignTop);
  step1->addSpacing(dpiScaled(12));
  step1->addLayout(firstColumn);

  auto* step2 = new QHBoxLayout;
  step2->setSpacing(0);
  step2->addWidget(numberLabel(QStringLiteral("2"), this));
  step2->addSpacing(dpiScaled(12));
  step2->addWidget(stepText(StrTable::LoadStr(400), this));

  auto* content = new QVBoxLayout;
  content->setAlignment(Qt::AlignTop);
  content->setSpacing(0);
  content->setContentsMargins(dpiScaled(60), 0, dpiScaled(60), 0);
  content->addWidget(systemRow);
  content->addSpacing(dpiScaled(24));
  content->addWidget(stepsTitle);
  content->addSpacing(dpiScaled(12));
  content->addLayout(step1);
  content->addSpacing(dpiScaled(18));
  content->addLayout(step2);

  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addSpacing(dpiScaled(24));
  layout->addLayout(content);
  layout->addStretch(1);
  layout->addWidget(footbar_);
  setFixedSize(dpiScaled(900), dpiScaled(471));
}

void MigrateTutorialPage::connectSignal() {
  connect(restoreNowButton_, &QPushButton::clicked, this, &MigrateTutorialPage::slotStartPollingMigrateProgress);
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  // Signal-to-signal connection: the hub re-emits the page's request, which carries it on to the
  // controller.
  connect(this, &MigrateTutorialPage::sigStartMigrateAsst, hub, &GlobalConnecter::sigStartMigrateAsst);
  connect(hub, &GlobalConnecter::sigStartMigrateAsstDone, this, &MigrateTutorialPage::slotStartMigrateAsstDone);
}

bool MigrateTutorialPage::initializePage() {
  updateSystemVG();
  return true;
}

void MigrateTutorialPage::updateSystemVG() {
  const MappingInfo plan = Recovery::DiskMappingManager::getInstance()->getMappingInfo();
  // When the plan does not restore the system, the label keeps whatever it showed last, "-" on the
  // first entry.
  if (!plan.restore_system) return;
  QString size;
  bytesToHumanReadable1000(plan.system_vg.getUsedSize(), size);
  // The alias name is followed directly by the size in parentheses, with no space between them.
  systemVolumeLabel_->setText(QString::fromStdString(plan.system_vg.getSystemAliasName()) +
                              QStringLiteral("(%1)").arg(size));
}

void MigrateTutorialPage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    restoreNowButton_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void MigrateTutorialPage::slotStartPollingMigrateProgress() {
  emit sigStartMigrateAsst();
  WizardUtility::getInstance()->showMask(StrTable::LoadStr(370));
}

void MigrateTutorialPage::slotStartMigrateAsstDone(uint64_t code) {
  // Polling goes on every 1000 ms for as long as the service keeps answering RetryLater.
  if (code == Recovery::RetryLater) {
    // Not ready yet: the same request again, under the mask already shown.
    QTimer::singleShot(1000, this, &MigrateTutorialPage::sigStartMigrateAsst);
    return;
  }
  WizardUtility::getInstance()->hideMask();
  // Set on success and failure alike, so from here on closing the window no longer asks for
  // confirmation.
  migrateRequestFinished_ = true;
  if (code == Recovery::Success) {
    QCoreApplication::quit();
    return;
  }
  // After a failure the page stays, so Restore Now can send the request again.
  showWarningMsg(StrTable::LoadStr(155), Recovery::toErrorMsg(code), parentWidget(), false);
}

// True while no answer other than RetryLater has come back.
bool MigrateTutorialPage::showConfirmClosedWindow() { return !migrateRequestFinished_; }
