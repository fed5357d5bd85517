/*
 * Builds and runs the confirm sheet for an untrusted certificate. The kit sheet is created with a
 * title and two buttons, then its title column is found by position and restyled. The column's
 * second item is replaced by a heading, a bold line and three bullet lines filled from the
 * certificate's JSON members. showCertificateInfoSheet owns the built sheet, shades the parent
 * window behind it and runs it modally.
 */
#include "common/certificate-sheet.h"

#include <QBoxLayout>
#include <QLabel>

#include <memory>

#include "common/custom-sheet.h"
#include "common/display-helpers.h"
#include "quorkit/quor-mask.h"
#include "quorkit/style-manager.h"
#include "strings/str-table.h"

namespace {

// A member as text, whatever the peer sent: nothing for a missing member or one
// that is no text.
QString member(const Json::Value& certificate, const char* name) {
  // Anything but an object, including null, gives empty text before any member lookup is tried.
  if (!certificate.isObject()) return QString();
  const Json::Value& value = certificate[name];
  return value.isString() ? QString::fromStdString(value.asString()) : QString();
}

QLabel* addLabel(QVBoxLayout* box, const QString& text, const char* style, int height, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(getStyleSheet(QLatin1String(style)));
  label->setFixedHeight(dpiScaled(height));
  box->addWidget(label);
  return label;
}

}  // namespace

CustomSheet* buildCertificateInfoSheet(const Json::Value& certificate, QWidget* parent) {
  auto sheet = std::make_unique<CustomSheet>(QuorMessageSheet::Confirm, StrTable::LoadStr(208),
                                             MsgBoxCustomBtnText{StrTable::LoadStr(308), StrTable::LoadStr(299)},
                                             parent);
  sheet->setSpacing(0, 0, 0, dpiScaled(30));
  sheet->setWidth(dpiScaled(480));
  sheet->setLayoutMargins(dpiScaled(24), dpiScaled(28), dpiScaled(24), dpiScaled(14));
  sheet->setButtonBoxSpacing(dpiScaled(12));

  QVBoxLayout* layout = sheet->getLayout();
  if (!layout) return sheet.release();  // shown as built: title and buttons alone
  // The title column must be the vertical box that is the first item of the row layout that is the
  // layout's first item; any missing step leaves null.
  QLayoutItem* first = layout->itemAt(0);
  QLayout* row = first ? first->layout() : nullptr;
  QLayoutItem* inner = row ? row->itemAt(0) : nullptr;
  auto* titleBox = inner ? qobject_cast<QVBoxLayout*>(inner->layout()) : nullptr;
  // Returning null lets the unique_ptr delete the half-built sheet, so nothing stays attached to
  // parent.
  if (!titleBox) return nullptr;

  if (QLayoutItem* title = titleBox->itemAt(0); title && title->widget())
    title->widget()->setStyleSheet(getStyleSheet(QStringLiteral("text_18px_grey_tier1_bold")));
  // The title column's second item is taken out and deleted with its widget, so the labels added
  // below follow the restyled title directly.
  if (QLayoutItem* plain = titleBox->takeAt(1)) {
    delete plain->widget();
    delete plain;
  }
  // Labels are parented to the sheet so they are deleted with it.
  QWidget* owner = sheet.get();
  titleBox->addSpacing(dpiScaled(6));
  addLabel(titleBox, StrTable::LoadStr(206), "text_15px_grey_tier1", 32, owner);
  titleBox->addSpacing(dpiScaled(6));
  addLabel(titleBox, StrTable::LoadStr(207), "text_15px_grey_tier1_700", 32, owner);
  const QString bullet = QStringLiteral("• ");
  addLabel(titleBox, bullet + StrTable::LoadStr(205).arg(member(certificate, "subject")),
           "text_15px_grey_tier1", 24, owner);
  addLabel(titleBox, bullet + StrTable::LoadStr(204).arg(member(certificate, "issuer")),
           "text_15px_grey_tier1", 24, owner);
  // The expiry goes through convertDateFormat; an empty or unparsable member is shown as it came.
  addLabel(titleBox,
           bullet + StrTable::LoadStr(203).arg(
                        QString::fromStdString(convertDateFormat(member(certificate, "expire_date").toStdString()))),
           "text_15px_grey_tier1", 24, owner);
  return sheet.release();
}

int showCertificateInfoSheet(Json::Value& certificate, QWidget* parent) {
  // The unique_ptr deletes the sheet once exec returns, parent or not.
  std::unique_ptr<CustomSheet> sheet(buildCertificateInfoSheet(certificate, parent));
  if (!sheet) return -1;
  // The mask covers the parent's top-level window in black at alpha 153 of 255, that is 60%.
  if (parent) QuorMask::createMask(sheet.get(), parent->window(), QColor(0, 0, 0, 153));
  return sheet->exec();
}
