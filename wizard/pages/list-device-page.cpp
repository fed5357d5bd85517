/*
 * Lists the user's backed-up devices for choosing one to restore from. The page has a search box,
 * three sortable header sections, a four-column table (radio, name, type, last backup), a no-data
 * label in the table's place, a paging bar and a Next button. initializePage sends the list
 * request through the hub and shows a loading mask. slotListDeviceDone parses the reply into
 * devices_, sorts it by name and draws the current page. Choosing a row by its radio button or by
 * moving the current item enables Next. validatePage turns the selected row plus the page offset
 * into an index into devices_ and emits that device's record.
 */
#include "pages/list-device-page.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalMapper>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

#include "base/client-error.h"
#include "base/socket-message-mask.h"
#include "common/display-helpers.h"
#include "error-message/error-message.h"
#include "hub/global-connecter.h"
#include "log/log.h"
#include "pages/title-wrap-widget.h"
#include "quorkit/dpi-info.h"
#include "quorkit/quor-message-sheet.h"
#include "quorkit/quor-paging.h"
#include "quorkit/quor-widgets.h"
#include "quorkit/style-manager.h"
#include "strings/str-table.h"
#include "utility/wizard-utility.h"

namespace {

// COMPONENT tags log lines. kRowsPerPage sets the size of the paging model, and through rowLimit()
// it also sets the index arithmetic in validatePage and insertDeviceItem.
constexpr const char* COMPONENT = "wizard_debug";
constexpr int kRowsPerPage = 100;

QString kitStyle(const char* key) { return getStyleSheet(QString::fromLatin1(key)); }

// The parent is nullptr here because setCellWidget reparents the label into the table.
QLabel* cellLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setStyleSheet(kitStyle("device_task_table_item"));
  return label;
}

}  // namespace

// buildHeader runs inside the layout code, before the connect calls. It must stay there, because
// it is what assigns nameSort_, typeSort_ and timeSort_, which are connected further down.
ListDevicePage::ListDevicePage(QWidget* parent) : QWidget(parent) {
  radios_ = new QSignalMapper(this);

  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("search"));
  search_->setStyleSheet(kitStyle("search_edit"));
  search_->setPlaceholderText(StrTable::LoadStr(193));
  search_->setFixedSize(dpiScaled(390), dpiScaled(32));
  search_->setContentsMargins(dpiScaled(60), 0, dpiScaled(60), 0);
  auto* searchRow = new QHBoxLayout(search_);
  searchRow->setSpacing(0);
  searchRow->setContentsMargins(0, 0, 0, 0);
  searchRow->addSpacing(dpiScaled(10));
  searchRow->addWidget(new QuorIconButton(QStringLiteral("icn_search"), search_), 0, Qt::AlignLeft);
  searchRow->addStretch(1);

  table_ = new QTableWidget(0, 4, this);
  table_->horizontalHeader()->hide();
  table_->verticalHeader()->hide();
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setShowGrid(false);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  table_->verticalHeader()->setDefaultSectionSize(dpiScaled(40));
  table_->setFocusPolicy(Qt::StrongFocus);
  table_->setStyleSheet(kitStyle("device_task_table_body"));
  table_->verticalScrollBar()->setStyleSheet(kitStyle("component.scrollbar"));
  table_->setContentsMargins(0, 0, 0, 0);
  table_->setFixedSize(dpiScaled(780), dpiScaled(292));
  // The column widths add up to 780, matching the table's fixed width, which is why the horizontal
  // scroll bar can stay off.
  const int widths[] = {40, 260, 240, 240};
  for (int column = 0; column < 4; ++column) table_->setColumnWidth(column, dpiScaled(widths[column]));

  // The no-data label has the same size as the table. showNoDeviceMask and hideNoDeviceMask swap
  // the two in the same place.
  noData_ = new QLabel(StrTable::LoadStr(220), this);
  noData_->setAlignment(Qt::AlignCenter);
  noData_->setStyleSheet(kitStyle("no_device_label"));
  noData_->setFixedSize(dpiScaled(780), dpiScaled(292));
  noData_->hide();

  paging_ = new QuorPagingModel(kRowsPerPage, this);
  pagingBar_ = new QuorPagingBar(paging_, this);
  pagingBar_->setFixedSize(dpiScaled(780), dpiScaled(34));

  next_ = new QuorButton(StrTable::LoadStr(305), 0, this);
  next_->setFocusPolicy(Qt::StrongFocus);
  next_->setFixedSize(dpiScaled(100), dpiScaled(32));
  // Next stays disabled until a row is chosen by slotRadioButtonClicked or slotCurrentItemChanged.
  next_->setEnabled(false);
  auto* footbar = new QuorFootbar(this);
  footbar->pushRightWidget(next_);
  footbar->init();
  footbar->setMargins(dpiScaled(24), dpiScaled(14), dpiScaled(24), dpiScaled(14));
  footbar->setFixedSize(dpiScaled(900), dpiScaled(60));

  auto* inner = new QVBoxLayout;
  inner->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  inner->setSpacing(0);
  inner->setContentsMargins(dpiScaled(60), 0, dpiScaled(60), 0);
  inner->addWidget(buildHeader());
  inner->addWidget(table_);
  inner->addWidget(noData_);
  inner->addWidget(pagingBar_);

  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addSpacing(dpiScaled(12));
  layout->addWidget(search_, 0, Qt::AlignHCenter);
  layout->addSpacing(dpiScaled(12));
  layout->addLayout(inner);
  layout->addStretch(1);
  layout->addWidget(footbar);
  setFixedSize(dpiScaled(900), dpiScaled(471));

  connect(next_, &QPushButton::clicked, this, &ListDevicePage::sigChangeToNextPage);
  connect(pagingBar_, &QuorPagingBar::sigRefresh, this, &ListDevicePage::slotReloadFromServer);
  connect(pagingBar_, &QuorPagingBar::sigPageChanged, this, &ListDevicePage::slotReloadFromCache);
  connect(table_, &QTableWidget::currentItemChanged, this, &ListDevicePage::slotCurrentItemChanged);
  // Each radio's click is mapped to the table row it was placed in. That row index, not the device
  // index, reaches slotRadioButtonClicked.
  connect(radios_, &QSignalMapper::mappedInt, this, &ListDevicePage::slotRadioButtonClicked);
  connect(nameSort_, &QToolButton::clicked, this, &ListDevicePage::slotDeviceSectionClicked);
  connect(timeSort_, &QToolButton::clicked, this, &ListDevicePage::slotTimeSectionClicked);
  connect(typeSort_, &QToolButton::clicked, this, &ListDevicePage::slotBackupTypeSectionClicked);
  connect(search_, &QLineEdit::textChanged, this, &ListDevicePage::slotSearchTextChanged);
  // Requests go out through hub signals. The answer comes back only through sigListDeviceDone.
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  connect(this, &ListDevicePage::sigListDevice, hub, &GlobalConnecter::sigListDevice);
  connect(this, &ListDevicePage::sigSetChosenDevice, hub, &GlobalConnecter::sigSetChosenDevice);
  connect(this, &ListDevicePage::sigRefreshUserIcon, hub, &GlobalConnecter::sigRefreshUserIcon);
  connect(hub, &GlobalConnecter::sigListDeviceDone, this, &ListDevicePage::slotListDeviceDone);
}

QWidget* ListDevicePage::buildHeader() {
  auto* strip = new QWidget(this);
  strip->setStyleSheet(
      QStringLiteral("QWidget{border: none; border-bottom: 1px solid rgba(162,175,193,0.20);}"));
  auto* row = new QHBoxLayout(strip);
  row->setSpacing(0);
  row->setContentsMargins(0, 0, 0, 0);
  row->addSpacing(dpiScaled(8));
  const QString buttonStyle =
      kitStyle("component.icon_button") +
      QStringLiteral("QToolButton,\t\tQToolButton:pressed,\t\tQToolButton:disabled {\t\tpadding-top: 3px;}");
  // The lambda writes the created sort button into the member passed by reference. This is how the
  // three sort-button members get set.
  auto section = [&](int textId, const char* labelStyle, bool tooltip, int width, QuorIconButton*& button) {
    auto* wrap = new TitleWrapWidget(strip);
    wrap->setFixedSize(dpiScaled(width), dpiScaled(34));
    auto* label = new QLabel(StrTable::LoadStr(textId), wrap);
    label->setStyleSheet(kitStyle(labelStyle));
    if (tooltip) label->setToolTip(label->text());
    label->setAlignment(Qt::AlignVCenter);
    label->setFixedHeight(dpiScaled(34));
    button = new QuorIconButton(QStringLiteral("grid_sort_up"), wrap);
    button->setStyleSheet(buttonStyle);
    auto* layout = new QHBoxLayout(wrap);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addSpacing(dpiScaled(4));
    layout->addWidget(button);
    layout->addStretch(1);
    wrap->setLabelIcon(label, button);
    row->addWidget(wrap);
  };
  section(195, "device_task_table_header", true, 540, nameSort_);
  section(194, "device_task_table_header_padding", false, 240, typeSort_);
  section(254, "device_task_table_header_padding", true, 240, timeSort_);
  return strip;
}

// Type values 1, 2 and 3 each have their own string. Every other value, including 0 and negatives,
// falls to the default string.
QString ListDevicePage::sourceType(int type) {
  switch (type) {
    case 1: return StrTable::LoadStr(296);
    case 2: return StrTable::LoadStr(250);
    case 3: return StrTable::LoadStr(315);
    default: return StrTable::LoadStr(272);
  }
}

// loaded_ is reset here and set only by slotListDeviceDone on success. The return value is
// therefore true only if the reply was handled before slotReloadFromServer returned.
bool ListDevicePage::initializePage() {
  validated_ = false;
  loaded_ = false;
  requestsEnabled_ = true;
  emit sigRefreshUserIcon();
  slotReloadFromServer();
  return loaded_;
}

// Paging position and sort directions are not reset, so the next load starts from the same page
// and sort state.
void ListDevicePage::cleanUpPage() {
  table_->setRowCount(0);
  next_->setEnabled(false);
  count_ = 0;
  devices_.clear();
}

// The table shows only one page, so the row is offset by the earlier pages. For example, row 5 on
// page 3 with 100 rows per page gives index 5 + 2 × 100 = 205. With no selection, or an index past
// the end, validated_ keeps its previous value, which initializePage resets to false.
bool ListDevicePage::validatePage() {
  const QList<QTableWidgetItem*> selected = table_->selectedItems();
  if (!selected.isEmpty()) {
    const size_t index =
        static_cast<size_t>(selected.first()->row() + (paging_->nowPage() - 1) * paging_->rowLimit());
    if (index < devices_.size()) {
      validated_ = true;
      emit sigSetChosenDevice(devices_[index].record);
    }
  }
  return validated_;
}

void ListDevicePage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    next_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Once requestsEnabled_ is false, both the initial load and the paging bar's refresh do nothing.
// The loading mask stays up until slotListDeviceDone hides it.
void ListDevicePage::slotReloadFromServer() {
  if (!requestsEnabled_) return;
  emit sigListDevice(region_);
  hideNoDeviceMask();
  WizardUtility::getInstance()->showMask(StrTable::LoadStr(113));
}

// Changing page only redraws from devices_ and sends no new request.
void ListDevicePage::slotReloadFromCache() { insertDeviceItem(); }

// The mask is hidden first, so every path below clears it. On an error code, the previous devices_
// and table stay as they were. On a parse exception, the list is emptied and the no-data label is
// shown. In both cases loaded_ stays false.
void ListDevicePage::slotListDeviceDone(uint64_t code, Json::Value response) {
  WizardUtility::getInstance()->hideMask();
  if (code != Recovery::Success) {
    showWarningMsg(StrTable::LoadStr(155), Recovery::toErrorMsg(code), parentWidget(), false);
    return;
  }
  devices_.clear();
  try {
    prepareDeviceList(response);
  } catch (const std::exception&) {
    LOG_ERROR(COMPONENT, "Failed to parse device list response [%s]", Recovery::maskedStyled(response).c_str());
    showWarningMsg(StrTable::LoadStr(155), Recovery::toErrorMsg(static_cast<unsigned long long>(Recovery::GeneralError)),
                   parentWidget(), false);
    devices_.clear();
    count_ = 0;
    insertDeviceItem();
    return;
  }
  // After each successful load the list starts in ascending name order, whatever sort the headers
  // last applied.
  NaturalSortComparator(true, "device_name");
  count_ = static_cast<int>(devices_.size());
  pagingBar_->setItemCount(count_);
  pagingBar_->setFooterInfo(PagingFooterInfo{deviceFooterText(count_)});
  insertDeviceItem();
  loaded_ = true;
}

void ListDevicePage::prepareDeviceList(const Json::Value& response) { devices_ = parseDeviceList(response); }

void ListDevicePage::NaturalSortComparator(bool ascending, const std::string& key) {
  sortDevicesByText(devices_, ascending, key);
}

void ListDevicePage::showNoDeviceMask() {
  table_->hide();
  noData_->show();
}

void ListDevicePage::hideNoDeviceMask() {
  noData_->hide();
  table_->show();
}

QuorIconButton* ListDevicePage::radioAt(int row) const {
  return qobject_cast<QuorIconButton*>(table_->cellWidget(row, 0));
}

// The table is rebuilt for the current page only. With 250 devices, start 200 and limit 100, end
// is clamped to 250, so rows 200 to 249 are drawn. An empty list shows the no-data label instead,
// and this function does not switch back to the table.
void ListDevicePage::insertDeviceItem() {
  table_->setRowCount(0);
  if (count_ == 0) {
    showNoDeviceMask();
    return;
  }
  const int first = paging_->startItem();
  const int end = std::min(count_, first + paging_->rowLimit());
  QFont font = QApplication::font();
  font.setPointSize(15);
  // Names are cut with an ellipsis using a 15-point font to fit 244 scaled pixels. The tooltip
  // keeps the full name together with the device address.
  const QFontMetrics metrics(font);
  for (int index = first; index < end; ++index) {
    const UIDeviceInfo& device = devices_[static_cast<size_t>(index)];
    const int row = table_->rowCount();
    table_->insertRow(row);
    for (int column = 0; column < 4; ++column) table_->setItem(row, column, new QTableWidgetItem);

    auto* radio = new QuorIconButton(QStringLiteral("radio_button_uncheck"));
    radio->setStyleSheet(kitStyle("device_task_table_item"));
    radio->setFixedSize(dpiScaled(40), dpiScaled(40));
    connect(radio, &QToolButton::clicked, radios_, qOverload<>(&QSignalMapper::map));
    radios_->setMapping(radio, row);
    table_->setCellWidget(row, 0, radio);

    QString name = QString::fromStdString(device.name);
    // Records whose plan kind is "ArchivePlan" get an extra suffix on the shown name.
    const Json::Value& plan = device.record["spec"]["planRef"]["kind"];
    if (plan.isString() && plan.asString() == "ArchivePlan")
      name += QStringLiteral(" (") + StrTable::LoadStr(146) + QLatin1Char(')');
    QLabel* nameLabel = cellLabel(metrics.elidedText(name, Qt::ElideRight, dpiScaled(244)), nullptr);
    nameLabel->setToolTip(name + QStringLiteral(" (") + QString::fromStdString(device.address) + QLatin1Char(')'));
    table_->setCellWidget(row, 1, nameLabel);

    // Only the exact type "PC" gets its own string. Every other type gets the second string.
    table_->setCellWidget(row, 2, cellLabel(StrTable::LoadStr(device.type == "PC" ? 320 : 321), nullptr));

    // A last backup time of 0 means no backup. It shows "-" and also makes the row unchoosable
    // below.
    const QString time =
        device.lastBackupTime == 0
            ? QStringLiteral("-")
            : QDateTime::fromSecsSinceEpoch(static_cast<qint64>(device.lastBackupTime), Qt::LocalTime)
                  .toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    QLabel* timeLabel = cellLabel(time, nullptr);
    timeLabel->setToolTip(time);
    table_->setCellWidget(row, 3, timeLabel);

    if (device.lastBackupTime == 0) {
      // Nothing to restore from: shown, but not choosable.
      for (int column = 0; column < 4; ++column) {
        QTableWidgetItem* item = table_->item(row, column);
        item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
        QWidget* cell = table_->cellWidget(row, column);
        cell->setStyleSheet(kitStyle("device_task_table_item_disabled"));
        cell->setToolTip(StrTable::LoadStr(17));
      }
      radio->setEnabled(false);
    }
  }
}

// The guard ignores a mapped row that is no longer in the table after a redraw or a filter.
void ListDevicePage::slotRadioButtonClicked(int row) {
  if (row >= table_->rowCount()) return;
  table_->selectRow(row);
  next_->setEnabled(true);
}

// The radio icons follow the current row. The new row's radio is checked and the previous row's
// radio is unchecked, unless both are the same row. Next is enabled exactly when a current item
// exists.
void ListDevicePage::slotCurrentItemChanged(QTableWidgetItem* current, QTableWidgetItem* previous) {
  if (current) {
    table_->selectRow(current->row());
    if (QuorIconButton* radio = radioAt(current->row())) radio->setAllIcon(QStringLiteral("radio_button_check"));
  }
  if (previous && (!current || previous->row() != current->row()))
    if (QuorIconButton* radio = radioAt(previous->row())) radio->setAllIcon(QStringLiteral("radio_button_uncheck"));
  next_->setEnabled(current != nullptr);
}

// The direction flips before sorting, so the first click on a column whose flag is false sorts
// ascending and shows the up icon. An empty key means sort by last backup time. The page shown is
// not reset to the first one.
void ListDevicePage::sortBy(bool& ascending, QuorIconButton* button, const std::string& key) {
  const bool up = !ascending;
  ascending = up;
  if (key.empty())
    sortDevicesByTime(devices_, up);
  else
    NaturalSortComparator(up, key);
  if (button) button->setAllIcon(up ? QStringLiteral("grid_sort_up") : QStringLiteral("grid_sort_down"));
  insertDeviceItem();
}

void ListDevicePage::slotDeviceSectionClicked() { sortBy(nameAscending_, nameSort_, "device_name"); }
void ListDevicePage::slotTimeSectionClicked() { sortBy(timeAscending_, timeSort_, std::string()); }
void ListDevicePage::slotBackupTypeSectionClicked() { sortBy(typeAscending_, typeSort_, "backup_type"); }
// Sorting by login user has no header button, so no icon is updated.
void ListDevicePage::slotUserNameSectionClicked() { sortBy(userAscending_, nullptr, "login_user"); }

// Only rows of the current page are filtered. The match is made against the name label's shown
// text, which may already be cut with an ellipsis. When no row matches, the no-data label replaces
// the table.
void ListDevicePage::slotSearchTextChanged(QString text) {
  int shown = 0;
  for (int row = 0; row < table_->rowCount(); ++row) {
    auto* label = qobject_cast<QLabel*>(table_->cellWidget(row, 1));
    const bool match = text.isEmpty() || (label && label->text().contains(text, Qt::CaseInsensitive));
    table_->setRowHidden(row, !match);
    if (match) ++shown;
  }
  if (shown > 0)
    hideNoDeviceMask();
  else
    showNoDeviceMask();
}
