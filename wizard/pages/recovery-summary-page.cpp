/*
 * Shows the restore summary and starts the restore once the user confirms it. initializePage
 * raises the loading mask and emits a request through the hub. slotGetChosenTaskVersionDone then
 * rebuilds the scrolled content from the reply, refilling destinationMap_ and the destination
 * combo box, whose items carry map keys as their data. Next, or Return/Enter, checks that a
 * destination is chosen, asks for a double confirmation and emits the chosen destination and then
 * the start request. Next stays disabled until slotStartRecoveryDone re-enables it. The restore
 * plan is read from the disk mapping manager singleton, both for the summary rows and for the log.
 */
#include "pages/recovery-summary-page.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStyle>
#include <QVBoxLayout>

#include "base/socket-message-mask.h"
#include "common/display-helpers.h"
#include "disk-mapping/disk-mapping-manager.h"
#include "error-message/error-message.h"
#include "hub/global-connecter.h"
#include "log/log.h"
#include "mapping-widgets/disk-summary-widget.h"
#include "quorkit/dpi-info.h"
#include "quorkit/image-manager.h"
#include "quorkit/quor-mask.h"
#include "quorkit/quor-message-sheet.h"
#include "quorkit/quor-widgets.h"
#include "quorkit/style-manager.h"
#include "strings/str-table.h"
#include "utility/tooltip-label.h"
#include "utility/wizard-utility.h"

namespace {

constexpr const char* COMPONENT = "wizard_debug";
constexpr int kValueElideWidth = 426;
constexpr int kNoVersionType = 4;

// Scales a design pixel size by the display DPI factor and truncates the result. With a factor of
// 1.5, scaled(874) gives 1311 and scaled(395) gives 592 (592.5 truncated).
int scaled(int px) { return static_cast<int>(px * DPIinfo::getDPI()); }

// A missing member, or one of any type other than string, reads as empty, so callers never hit a
// Json type error.
std::string text(const Json::Value& object, const char* key) {
  const Json::Value& member = object[key];
  return member.isString() ? member.asString() : std::string();
}

QString kitStyle(const char* key) { return getStyleSheet(QLatin1String(key)); }

QLabel* styledLabel(const QString& content, const char* style) {
  auto* label = new QLabel(content);
  label->setStyleSheet(kitStyle(style));
  return label;
}

// The kind of the outside storage a tiered destination lies in.
QString storageKindText(int storageType) {
  switch (storageType) {
    case 1: return StrTable::LoadStr(157);
    case 2: return StrTable::LoadStr(158);
    case 3: return StrTable::LoadStr(159);
    case 4: return StrTable::LoadStr(156);
    default: return QString();  // none, or a kind this wizard does not know
  }
}

// "server (address)", then " - kind (name)" for a destination away from the
// appliance. A member of the wrong type is logged and ends the text there.
QString destinationText(const Json::Value& destination) {
  // The server part is always present; with both members missing it reads " ()".
  QString item = QString::fromStdString(text(destination, "backup_server_name")) + " (" +
                 QString::fromStdString(text(destination, "display_ip")) + ")";
  const Json::Value& location = destination["locationType"];
  // A null locationType or the integer 0 marks a destination on the appliance, and the text ends
  // with the server part. Any other value, including a non-integral one, goes on to the external
  // storage checks.
  if (!location.isNull() && !(location.isIntegral() && location.asLargestInt() == 0)) {
    const Json::Value& storage = destination["externalStorageInfo"];
    const Json::Value type = storage.isObject() ? storage["storageType"] : Json::Value();
    const Json::Value name = storage.isObject() ? storage["displayName"] : Json::Value();
    // A member of the wrong type logs the masked destination and stops the text at the server
    // part. A null storageType or displayName is accepted and shows as an empty kind or name,
    // giving "A (B) -  ()" when both are null.
    if (!location.isIntegral() || !storage.isObject() || !(type.isNull() || type.isIntegral()) ||
        !(name.isNull() || name.isString())) {
      LOG_ERROR(COMPONENT, "Parse destination json error: %s", Recovery::maskedStyled(destination).c_str());
      return item;
    }
    item += QStringLiteral(" - %1 (%2)")
                .arg(storageKindText(type.isIntegral() ? static_cast<int>(type.asLargestInt()) : 0),
                     QString::fromStdString(name.isString() ? name.asString() : std::string()));
  }
  return item;
}

// Wraps the caption in a div whose 12px line height is DPI-scaled like the style sheets, which
// keeps the legend text level with its 12px colour square.
QString legendCaption(const QString& caption) {
  return DPIinfo::getScaledStyleSheet(QStringLiteral("<div style=\"line-height: 12px;\">%1</div>")).arg(caption);
}

}  // namespace

// initializeFootBar must run first, because the layout below adds the footbar through
// nextButton_->parentWidget() and the connections need both buttons.
RecoverySummaryPage::RecoverySummaryPage(QWidget* parent) : QWidget(parent) {
  initializeFootBar();
  scrollArea_ = new QScrollArea(this);
  scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // A blank widget fills the scroll area until the first reply replaces it.
  scrollArea_->setWidget(new QWidget);
  scrollArea_->setWidgetResizable(true);
  scrollArea_->setStyleSheet(kitStyle("component.scrollbar") + kitStyle("disk_mapping_scrollarea"));
  scrollArea_->setFixedSize(scaled(874), scaled(395));
  auto* body = new QVBoxLayout;
  body->setAlignment(Qt::AlignTop);
  body->setSpacing(0);
  body->setContentsMargins(scaled(20), 0, 0, 0);
  body->addWidget(scrollArea_);

  auto* page = new QVBoxLayout(this);
  page->setSpacing(0);
  page->setContentsMargins(0, scaled(12), 0, 0);
  page->addLayout(body);
  page->addWidget(nextButton_->parentWidget());
  setFixedSize(scaled(900), scaled(471));

  // Both the requests and their answers travel through the hub singleton; the page connects only
  // to hub signals.
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  connect(nextButton_, &QPushButton::clicked, this, &RecoverySummaryPage::slotComfirmStartRecovery);
  connect(backButton_, &QPushButton::clicked, this, &RecoverySummaryPage::sigChangeToPreviousPage);
  connect(this, &RecoverySummaryPage::sigGetChosenTaskVersion, hub, &GlobalConnecter::sigGetChosenTaskVersion);
  connect(hub, &GlobalConnecter::sigGetChosenTaskVersionDone, this,
          &RecoverySummaryPage::slotGetChosenTaskVersionDone);
  connect(this, &RecoverySummaryPage::sigStartRecovery, hub, &GlobalConnecter::sigStartRecovery);
  connect(hub, &GlobalConnecter::sigStartRecoveryDone, this, &RecoverySummaryPage::slotStartRecoveryDone);
  connect(this, &RecoverySummaryPage::sigSetDestinationChoosed, hub, &GlobalConnecter::sigSetDestinationChoosed);
}

void RecoverySummaryPage::initializeFootBar() {
  auto* footbar = new QuorFootbar(this);
  backButton_ = new QuorButton(StrTable::LoadStr(0), 1, footbar);
  nextButton_ = new QuorButton(StrTable::LoadStr(305), 0, footbar);
  // Both buttons take strong focus so that Tab reaches them. They are pushed right in this order,
  // back before next.
  for (QuorButton* button : {backButton_, nextButton_}) {
    button->setFocusPolicy(Qt::StrongFocus);
    button->setFixedSize(scaled(100), scaled(32));
    footbar->pushRightWidget(button);
  }
  footbar->init();
  footbar->setMargins(24, 10, 24, 18);
  footbar->setSpacing(12);
  footbar->setFixedSize(scaled(900), scaled(60));
}

// Next is re-enabled on every entry, and the mask stays up until slotGetChosenTaskVersionDone
// hides it. The combo box set here is the one already built from an earlier reply, if any. A newly
// built combo starts with no choice, because generateDesitinationComboboxLayout clears its index,
// so only this call applies preselectedIndex_.
bool RecoverySummaryPage::initializePage() {
  nextButton_->setEnabled(true);
  emit sigGetChosenTaskVersion();
  WizardUtility::getInstance()->showMask(StrTable::LoadStr(114));
  if (destinationComboBox_) destinationComboBox_->setCurrentIndex(preselectedIndex_);
  return true;
}

// Return and Enter go through click() and so take the same path as a click on Next. While Next is
// disabled, click() does nothing. Other keys reach the default handler.
void RecoverySummaryPage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    nextButton_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

// A non-object reads as "-0". Otherwise namespace "ns1" with locationType 2 gives "ns1-2", and a
// string locationType reads as 0, giving "ns1-0".
std::string RecoverySummaryPage::destinationKey(const Json::Value& destination) {
  if (!destination.isObject()) return "-0";
  const Json::Value& location = destination["locationType"];
  return text(destination, "namespace") + "-" +
         std::to_string(location.isIntegral() ? location.asLargestInt() : 0);
}

// Works in two passes. First, destinations are filed by destinationKey, a later entry overwriting
// an earlier one with the same key. Then each backup server is matched by namespace against every
// filed destination.
std::map<std::string, Json::Value> RecoverySummaryPage::buildDestinationMap(const Json::Value& response) {
  std::map<std::string, Json::Value> destinations;
  if (!response.isObject()) return destinations;
  const Json::Value& listed = response["destinations"];
  if (listed.isArray())
    for (const Json::Value& destination : listed)
      if (destination.isObject()) destinations[destinationKey(destination)] = destination;
  // Servers apply in list order. With two non-NAS servers of one namespace, the later one's name
  // and address win; a NAS server removes that namespace's destinations whatever came before.
  const Json::Value& servers = response["backup_servers"];
  if (!servers.isArray()) return destinations;
  for (const Json::Value& server : servers) {
    if (!server.isObject()) continue;
    const std::string ns = text(server, "namespace");
    // Only a boolean true counts as NAS; a missing or non-boolean is_nas leads to a merge.
    const bool nas = server["is_nas"].isBool() && server["is_nas"].asBool();
    for (auto it = destinations.begin(); it != destinations.end();) {
      if (text(it->second, "namespace") != ns) {
        ++it;
      } else if (nas) {
        // erase returns the next iterator, so the loop neither skips an entry nor uses an
        // invalidated one.
        it = destinations.erase(it);
      } else {
        it->second["backup_server_name"] = server["backup_server_name"];
        it->second["display_ip"] = server["display_ip"];
        ++it;
      }
    }
  }
  return destinations;
}

// The index counts every entry, blocked ones included, because generateDesitinationComboboxLayout
// inserts one item per map entry in the same map order. Only an explicit canRestore of false
// excludes an entry. The strict < keeps the first of equals: versionType values 2, 1, 1 give index
// 1, and values that are all 4 or above give -1.
int RecoverySummaryPage::preselectIndex(const std::map<std::string, Json::Value>& destinations) {
  int preselected = -1;
  Json::LargestInt best = kNoVersionType;
  int n = 0;
  for (const auto& entry : destinations) {
    const Json::Value& destination = entry.second;
    const Json::Value& canRestore = destination["canRestore"];
    const Json::Value& versionType = destination["versionType"];
    if (!(canRestore.isBool() && !canRestore.asBool()) && versionType.isIntegral() &&
        versionType.asLargestInt() < best) {
      best = versionType.asLargestInt();
      preselected = n;
    }
    ++n;
  }
  return preselected;
}

// A non-object reply is replaced by an empty object, so every row is still built, with empty texts
// and time 0.
void RecoverySummaryPage::slotGetChosenTaskVersionDone(Json::Value response) {
  if (!response.isObject()) response = Json::Value(Json::objectValue);
  // takeWidget hands back ownership of the old content. deleteLater frees it, together with the
  // old combo box and label inside it, once control returns to the event loop.
  QWidget* old = scrollArea_->takeWidget();
  if (old) old->deleteLater();

  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("SUMMARY_WIDGET"));
  content->setStyleSheet(DPIinfo::getScaledStyleSheet(
      QStringLiteral("QWidget#SUMMARY_WIDGET { border: none; background-color: white; }")));
  auto* layout = new QVBoxLayout;
  layout->setSpacing(0);
  layout->setContentsMargins(scaled(40), scaled(12), 0, 0);

  const QString colon = StrTable::LoadStr(310);
  setSummaryDescription(layout, StrTable::LoadStr(167) + colon,
                        QString::fromStdString(text(response, "device_name")));
  // Seconds since the epoch, read in 64 bits: 32 would turn dates after 2038
  // into nonsense.
  const Json::Value& time = response["version_time"];
  // A missing or non-integral time reads as 0, which shows the epoch in local time.
  const qint64 seconds = time.isIntegral() ? static_cast<qint64>(time.asLargestInt()) : 0;
  setSummaryDescription(
      layout, StrTable::LoadStr(49) + colon,
      QDateTime::fromSecsSinceEpoch(seconds).toLocalTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
  handleRestoredVolumesInfo(layout);

  // The map must be rebuilt before the combo layout. That layout fills its items from
  // destinationMap_ and points destinationComboBox_ and tieringDescLabel_ at the new widgets.
  destinationMap_ = buildDestinationMap(response);
  layout->addLayout(generateDesitinationComboboxLayout());
  layout->addSpacing(scaled(24));
  layout->addLayout(generateMappingTitleLayout());
  layout->addSpacing(scaled(6));
  layout->addLayout(generateColorBlockLayout());
  layout->addSpacing(scaled(12));
  // The disk view is read-only, and its width of 780 is passed unscaled in the config.
  DiskSummaryWidgetConfig config;
  config.readOnly = true;
  config.width = 780;
  layout->addWidget(new DiskSummaryWidget(config));

  content->setLayout(layout);
  scrollArea_->setWidget(content);
  scrollArea_->updateGeometry();
  // The mask raised in initializePage is hidden only here, after the new content is in place.
  WizardUtility::getInstance()->hideMask();
}

// Adds up to two rows. The first names the system volume group when restore_system is set. The
// second lists, comma-separated, the alias names of all ASR volume groups and then all ASR
// volumes; it is skipped when both are empty.
void RecoverySummaryPage::handleRestoredVolumesInfo(QVBoxLayout* layout) {
  const MappingInfo plan = Recovery::DiskMappingManager::getInstance()->getMappingInfo();
  const QString colon = StrTable::LoadStr(310);
  if (plan.restore_system)
    setSummaryDescription(layout, StrTable::LoadStr(405) + colon,
                          QStringLiteral("%1 (%2)").arg(QString::fromStdString(plan.system_vg.getSystemAliasName()),
                                                        StrTable::LoadStr(404)));
  if (plan.asr_vgs.empty() && plan.asr_volumes.empty()) return;
  QStringList names;
  for (const auto& entry : plan.asr_vgs) names << QString::fromStdString(entry.first.getSystemAliasName());
  for (const auto& entry : plan.asr_volumes) names << QString::fromStdString(entry.first.alias_name);
  setSummaryDescription(layout, StrTable::LoadStr(245) + colon, names.join(QStringLiteral(", ")));
}

// Each row is a 240-wide title, plus a 536-wide value label when the value is not empty. The value
// is elided to 426 unscaled pixels, measured with the application font. Only a value wider than
// that gets the full text as a tooltip.
void RecoverySummaryPage::setSummaryDescription(QVBoxLayout* layout, const QString& label, const QString& value) {
  auto* row = new QHBoxLayout;
  row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  row->setSpacing(0);
  row->setContentsMargins(0, 0, 0, 0);
  QLabel* title = styledLabel(label, "text_15px_grey_tier1");
  title->setFixedSize(scaled(240), scaled(32));
  row->addWidget(title);
  if (!value.isEmpty()) {
    row->addSpacing(scaled(4));
    const QFontMetrics metrics(QApplication::font());
    QLabel* shown = styledLabel(metrics.elidedText(value, Qt::ElideRight, kValueElideWidth), "text_15px_grey_tier1");
    shown->setFixedSize(scaled(536), scaled(32));
    if (metrics.boundingRect(value).width() > kValueElideWidth) shown->setToolTip(value);
    row->addWidget(shown);
  }
  layout->addLayout(row);
}

// Builds the label column and, under the combo box, the tiering description, which stays hidden
// until a destination with a nonzero locationType is chosen.
QHBoxLayout* RecoverySummaryPage::generateDesitinationComboboxLayout() {
  auto* labelColumn = new QVBoxLayout;
  labelColumn->setAlignment(Qt::AlignTop);
  QLabel* label = styledLabel(StrTable::LoadStr(154) + StrTable::LoadStr(310), "text_15px_grey_tier1");
  label->setFixedSize(scaled(240), scaled(32));
  labelColumn->addWidget(label);
  labelColumn->addStretch();

  destinationComboBox_ = new QuorComboBox;
  destinationComboBox_->setStyleSheet(kitStyle("destination_combobox"));
  destinationComboBox_->setFocusPolicy(Qt::StrongFocus);
  destinationComboBox_->setFixedSize(scaled(400), scaled(32));
  tieringDescLabel_ = styledLabel(StrTable::LoadStr(7), "destination_desc");
  tieringDescLabel_->setWordWrap(true);
  tieringDescLabel_->setFixedWidth(scaled(400));
  auto* boxColumn = new QVBoxLayout;
  boxColumn->setAlignment(Qt::AlignTop);
  boxColumn->setSpacing(0);
  boxColumn->setContentsMargins(0, 0, 0, 0);
  boxColumn->addWidget(destinationComboBox_);
  boxColumn->addWidget(tieringDescLabel_);
  auto* row = new QHBoxLayout;
  row->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  row->setSpacing(0);
  row->setContentsMargins(0, 0, 0, 0);
  row->addLayout(labelColumn);
  row->addLayout(boxColumn);

  QFont font = QApplication::font();
  font.setPointSize(15);
  const QFontMetrics metrics(font);
  // The cast yields null for a model that is not a QStandardItemModel. Blocked items are then not
  // greyed out and only get the reason in their tooltip.
  auto* model = qobject_cast<QStandardItemModel*>(destinationComboBox_->model());
  int n = 0;
  // Items follow the map's key order, and each carries its map key as user data.
  // slotDisplayTieringInformation and slotComfirmStartRecovery look destinations up by that key,
  // not by index.
  for (const auto& entry : destinationMap_) {
    const Json::Value& destination = entry.second;
    const QString item = destinationText(destination);
    // The shown text is elided to 376 pixels of a 15-point font; the tooltip role keeps the full
    // text.
    destinationComboBox_->insertItem(n, metrics.elidedText(item, Qt::ElideRight, 376),
                                     QString::fromStdString(entry.first));
    destinationComboBox_->setItemData(n, item, Qt::ToolTipRole);
    const Json::Value& canRestore = destination["canRestore"];
    // Only an explicit canRestore of false blocks an item. The item is greyed out, and its tooltip
    // gains the blockReason on a second line.
    if (canRestore.isBool() && !canRestore.asBool()) {
      if (model && model->item(n)) model->item(n)->setFlags(model->item(n)->flags() & ~Qt::ItemIsEnabled);
      destinationComboBox_->setItemData(n, item + "\n" + QString::fromStdString(text(destination, "blockReason")),
                                        Qt::ToolTipRole);
    }
    ++n;
  }
  // The preselection is only stored here; initializePage applies it.
  preselectedIndex_ = preselectIndex(destinationMap_);
  tieringDescLabel_->hide();
  // The index is cleared before the connect, so this reset never reaches
  // slotDisplayTieringInformation.
  destinationComboBox_->setCurrentIndex(-1);
  connect(destinationComboBox_, &QComboBox::currentIndexChanged, this,
          &RecoverySummaryPage::slotDisplayTieringInformation);
  return row;
}

QHBoxLayout* RecoverySummaryPage::generateMappingTitleLayout() {
  QLabel* title = styledLabel(StrTable::LoadStr(248), "text_15px_grey_tier1_700");
  title->setFixedHeight(scaled(32));
  auto* tip = new TooltipLabel({StrTable::LoadStr(19), StrTable::LoadStr(191)}, nullptr, false);
  tip->setPixmap(scaledPixmap(getGlobalImage(QStringLiteral("bt_information")), 24));
  auto* row = new QHBoxLayout;
  row->setAlignment(Qt::AlignLeft);
  row->setSpacing(0);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(title, 0, Qt::AlignVCenter);
  row->addWidget(tip, 0, Qt::AlignVCenter);
  return row;
}

// Builds two legend entries, each a 12-pixel colour square and its caption, with 12 pixels between
// entries. The colour is filled into the color_block style by arg, and the first entry also gets a
// border.
QHBoxLayout* RecoverySummaryPage::generateColorBlockLayout() {
  const QString block = kitStyle("color_block");
  const struct {
    QString style;
    QString caption;
  } blocks[] = {
      {block.arg(QStringLiteral("rgba(147, 147, 148, 0.1)")) +
           QStringLiteral("QLabel{border: 1px solid rgba(147, 147, 148, 0.6);}"),
       StrTable::LoadStr(378)},
      {block.arg(QStringLiteral("rgba(1, 132, 93, 1)")), StrTable::LoadStr(231)},
  };
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  row->setContentsMargins(scaled(6), 0, 0, 0);
  bool first = true;
  for (const auto& b : blocks) {
    if (!first) row->addSpacing(scaled(12));
    first = false;
    auto* colour = new QLabel;
    colour->setFixedSize(scaled(12), scaled(12));
    colour->setStyleSheet(b.style);
    QLabel* caption = styledLabel(legendCaption(b.caption), "text_15px_grey_tier1");
    caption->setFixedSize(scaled(120), scaled(24));
    row->addWidget(colour);
    row->addSpacing(scaled(10));
    row->addWidget(caption);
  }
  row->addStretch();
  return row;
}

// A style sheet keyed on the error property is re-evaluated only after unpolish and polish, so
// setting the property alone would not change the look.
void RecoverySummaryPage::setComboboxError(QComboBox* box, bool error) {
  box->setProperty("error", error);
  box->style()->unpolish(box);
  box->style()->polish(box);
  box->update();
}

// Any choice clears the error mark set by slotComfirmStartRecovery. The description shows only for
// an integral, nonzero locationType; an unknown key leaves it as it was.
void RecoverySummaryPage::slotDisplayTieringInformation(int current_index) {
  if (current_index == -1 || !destinationComboBox_) return;
  setComboboxError(destinationComboBox_, false);
  const std::string key = destinationComboBox_->itemData(current_index).toString().toStdString();
  const auto found = destinationMap_.find(key);
  if (found == destinationMap_.end()) return;
  const Json::Value& location = found->second["locationType"];
  tieringDescLabel_->setVisible(location.isIntegral() && location.asLargestInt() != 0);
}

// With no destination chosen, this only marks the combo box red and returns; the next choice
// clears the mark.
void RecoverySummaryPage::slotComfirmStartRecovery() {
  if (!destinationComboBox_) return;
  if (destinationComboBox_->currentIndex() == -1) {
    setComboboxError(destinationComboBox_, true);
    return;
  }
  const MappingInfo plan = Recovery::DiskMappingManager::getInstance()->getMappingInfo();
  LOG_INFO(COMPONENT, "mapping info: \n%s\n", Recovery::maskedStyled(plan.toJson()).c_str());
  const std::string key = destinationComboBox_->currentData().toString().toStdString();
  const auto found = destinationMap_.find(key);
  // A key missing from the map sends a null destination.
  const Json::Value destination = found == destinationMap_.end() ? Json::Value() : found->second;
  LOG_INFO(COMPONENT, "destination: %s, %s\n", key.c_str(), Recovery::maskedStyled(destination).c_str());

  // QPointer turns null if the sheet is destroyed while exec runs its event loop, so deleteLater
  // is called only on a live sheet.
  QPointer<QuorMessageSheet> sheet =
      new QuorMessageSheet(QuorMessageSheet::Confirm, StrTable::LoadStr(118), QString(), parentWidget());
  sheet->setDoubleConfirmCheckBox(true, DPIinfo::getScaledStyleSheet(QStringLiteral("<div style=\"line-height: 24px;\">")) +
                                            StrTable::LoadStr(186) + QStringLiteral("</div>"));
  // The Apply button, if the sheet has one, gets the red style; only Apply counts as consent
  // below.
  if (QPushButton* apply = sheet->button(QMessageBox::Apply))
    apply->setStyleSheet(kitStyle("component.red_button"));
  sheet->setFixedSize(scaled(600), scaled(244));
  QuorMask::createMask(sheet, window(), QColor(0, 0, 0, 153));
  const int answer = sheet->exec();
  if (sheet) sheet->deleteLater();
  if (answer != QMessageBox::Apply) return;
  // One start at a time: Next waits for the answer, so a second confirmation
  // cannot start a second restore.
  nextButton_->setEnabled(false);
  // The chosen destination is emitted before the start request.
  emit sigSetDestinationChoosed(destination);
  emit sigStartRecovery();
}

// Next is re-enabled on every answer. Only code 1 moves to the next page; any other code is turned
// into text by toErrorMsg and shown as a warning over the parent.
void RecoverySummaryPage::slotStartRecoveryDone(uint64_t error_code) {
  nextButton_->setEnabled(true);
  if (error_code == 1) {
    emit sigChangeToNextPage();
    return;
  }
  showWarningMsg(StrTable::LoadStr(155), Recovery::toErrorMsg(static_cast<unsigned long long>(error_code)),
                 parentWidget(), false);
}
