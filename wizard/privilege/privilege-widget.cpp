/*
 * Holds what the permission screens share: the request and answer path through the hub, the
 * incomplete-setup sheet, and builders for the title, descriptions, picture row, numbered steps
 * and button row. A derived screen sets its sub-action and then calls layOut(), which pulls in its
 * own content through createScrollContent(). Every screen hears every hub answer, so each keeps
 * only answers it sent, and only those of its own sub-action reach checkComplete(). answered_
 * turns true after the first kept answer, which keeps the sheet hidden on a screen's first
 * failure.
 */
#include "privilege/privilege-widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/display-helpers.h"
#include "hub/global-connecter.h"
#include "quorkit/dpi-info.h"
#include "quorkit/image-manager.h"
#include "quorkit/quor-mask.h"
#include "quorkit/quor-message-sheet.h"
#include "quorkit/quor-widgets.h"
#include "quorkit/style-manager.h"
#include "strings/str-table.h"

QString privilegeLinkColour() { return QStringLiteral("#01845D"); }
QString privilegeNoteColour() { return QStringLiteral("#1967D4"); }

// A missing member reads as a null value, and a non-boolean such as 1 or "true" fails isBool(), so
// both give false.
bool privilegeFlag(const Json::Value& reply, const char* key) {
  if (!reply.isObject()) return false;
  const Json::Value& value = reply[key];
  return value.isBool() && value.asBool();
}

PrivilegeWidget::PrivilegeWidget(QWidget* parent) : QWidget(parent) {
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  connect(this, &PrivilegeWidget::sigQueryService, hub, &GlobalConnecter::sigQueryService);
  connect(hub, &GlobalConnecter::sigQueryServiceDone, this, &PrivilegeWidget::slotQueryServiceDone);
}

PrivilegeWidget::~PrivilegeWidget() = default;

// A fresh request each time; the answer comes back to slotQueryServiceDone() tagged with this
// screen as sender.
void PrivilegeWidget::slotCheckComplete() {
  Json::Value request(Json::objectValue);
  request["action"] = "get_privilege_status";
  request["sub_action"] = subAction_;
  emit sigQueryService(this, request);
}

void PrivilegeWidget::slotQueryServiceDone(const QObject* sender, const Json::Value& reply) {
  // Every screen is connected to the same hub signal, so the sender test keeps other screens'
  // answers out.
  if (sender != this) return;
  if (reply.isObject() && reply["sub_action"].isString() && reply["sub_action"].asString() == subAction_)
    checkComplete(reply);
  // Set after checkComplete(), so a sigNotComplete emitted from inside it still sees the old
  // value; it is set even for an answer of another sub-action.
  answered_ = true;
}

void PrivilegeWidget::slotShowSetupIncompleteMsg() {
  // On a screen's first failure answered_ is still false, so the sheet stays hidden and only the
  // window's page switch shows it.
  if (!answered_) return;
  // Built once with this screen as parent and reused; the mask is laid anew on each opening.
  if (!incompleteSheet_) {
    incompleteSheet_ = new QuorMessageSheet(QuorMessageSheet::Information, this, true);
    incompleteSheet_->setFixedSize(dpiScaled(480), dpiScaled(184));
    incompleteSheet_->setText(StrTable::LoadStr(287), getStyleSheet(QStringLiteral("text_17px_grey_tier1")));
    incompleteSheet_->setInformativeText(StrTable::LoadStr(192), getStyleSheet(QStringLiteral("text_15px_grey_tier1")));
    if (QPushButton* ok = incompleteSheet_->button(QMessageBox::Ok)) {
      ok->setStyleSheet(getStyleSheet(QStringLiteral("nimbra_button_2")));
      ok->setText(StrTable::LoadStr(306));
      ok->setFixedSize(dpiScaled(100), dpiScaled(32));
    }
    if (QLayout* layout = incompleteSheet_->layout()) layout->setContentsMargins(12, 12, 12, 6);
  }
  QuorMask::createMask(incompleteSheet_, this, QColor(0, 0, 0, 153));
  incompleteSheet_->exec();
}

QHBoxLayout* PrivilegeWidget::createButtonLayout() {
  auto* row = new QHBoxLayout;
  row->setContentsMargins(dpiScaled(24), dpiScaled(14), dpiScaled(24), dpiScaled(14));
  row->addStretch(1);
  auto* next = new QuorButton(StrTable::LoadStr(390), 0, this);
  // Each press asks the service again, and the answer goes the usual way to checkComplete().
  connect(next, &QPushButton::clicked, this, &PrivilegeWidget::slotCheckComplete);
  row->addWidget(next);
  // Made before the window's own connection, so a failure after "Continue"
  // shows the sheet before the window switches pages.
  connect(this, &PrivilegeWidget::sigNotComplete, this, &PrivilegeWidget::slotShowSetupIncompleteMsg);
  return row;
}

// The 32 by 32 badge is top-aligned, so multi-line text grows downward beside it; the text's own
// style sheet is replaced.
QHBoxLayout* PrivilegeWidget::createStepLayout(int number, QLabel* text) {
  auto* row = new QHBoxLayout;
  row->setSpacing(dpiScaled(12));
  row->setContentsMargins(0, 0, 0, 0);
  row->setAlignment(Qt::AlignTop);
  auto* badge = new QLabel(QString::number(number), this);
  badge->setFixedSize(dpiScaled(32), dpiScaled(32));
  badge->setStyleSheet(getStyleSheet(QStringLiteral("privilege_wizard_step_text")));
  badge->setAlignment(Qt::AlignCenter);
  row->addWidget(badge, 0, Qt::AlignTop);
  if (text) {
    text->setStyleSheet(getStyleSheet(QStringLiteral("text_15px_grey_tier1")));
    row->addWidget(text, 0, Qt::AlignVCenter);
  }
  return row;
}

// Calls the pure virtual createScrollContent(), so it may run only once the derived object is
// built, which is why derived constructors call layOut() themselves.
QuorVerticalScrollArea* PrivilegeWidget::createScrollArea() {
  auto* area = new QuorVerticalScrollArea(this);
  area->setWidget(createScrollContent());
  area->setWidgetResizable(true);
  area->setShadowSize(8.0);
  return area;
}

// The content has no parent until the scroll area takes it; its layout comes back through `layout`
// so the caller can append parts under the title.
QWidget* PrivilegeWidget::createContent(int titleId, QVBoxLayout** layout) {
  auto* content = new QWidget;
  content->setStyleSheet(QStringLiteral("background-color: transparent"));
  auto* column = new QVBoxLayout(content);
  column->setSpacing(dpiScaled(12));
  column->setContentsMargins(dpiScaled(48), dpiScaled(36), dpiScaled(48), dpiScaled(12));
  column->setAlignment(Qt::AlignTop);
  auto* title = new QuorLabel(StrTable::LoadStr(titleId), content);
  title->setStyleSheet(getStyleSheet(QStringLiteral("text_18px_grey_tier1_900")));
  column->addWidget(title);
  *layout = column;
  return content;
}

QLabel* PrivilegeWidget::createDescription(const QString& text, int width) {
  auto* label = new QuorLabel(lineHeight(text));
  label->setTextFormat(Qt::RichText);
  label->setStyleSheet(getStyleSheet(QStringLiteral("text_15px_grey_tier1")));
  label->setWordWrap(true);
  // Widths are given unscaled: 804 becomes dpiScaled(804); 0 or less leaves the width free.
  if (width > 0) label->setFixedWidth(dpiScaled(width));
  return label;
}

QHBoxLayout* PrivilegeWidget::createPictureRow(const QString& image, QVBoxLayout** steps) {
  auto* row = new QHBoxLayout;
  row->setSpacing(dpiScaled(36));
  row->setContentsMargins(0, dpiScaled(12), 0, 0);
  auto* picture = new QLabel;
  picture->setFixedSize(dpiScaled(345), dpiScaled(300));
  // The screenshot is scaled into its fixed 345 by 300 box and kept at the top of the row.
  picture->setPixmap(scaledPixmap(getGlobalImage(image, 0), 345, 300));
  row->addWidget(picture, 0, Qt::AlignTop);
  auto* column = new QVBoxLayout;
  column->setSpacing(dpiScaled(18));
  column->setContentsMargins(0, 0, 0, 0);
  column->setAlignment(Qt::AlignTop);
  row->addLayout(column);
  *steps = column;
  return row;
}

QLabel* PrivilegeWidget::createNote(const QString& text) {
  auto* label = new QLabel(lineHeight(text, 20));
  label->setTextFormat(Qt::RichText);
  label->setStyleSheet(getStyleSheet(QStringLiteral("text_13px_grey_tier2")));
  label->setWordWrap(true);
  label->setOpenExternalLinks(true);
  return label;
}

// The scroll area fills the screen, and the button row, when given, sits below it.
void PrivilegeWidget::layOut(QHBoxLayout* buttons) {
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(createScrollArea());
  if (buttons) layout->addLayout(buttons);
}

// Only the opening div goes through getScaledStyleSheet(), so its line height is scaled while the
// text stays as given; the default px 24 starts from "line-height: 24px".
QString PrivilegeWidget::lineHeight(const QString& text, int px) {
  return DPIinfo::getScaledStyleSheet(QStringLiteral("<div style=\"line-height: %1px;\">").arg(px)) + text +
         QStringLiteral("</div>");
}
