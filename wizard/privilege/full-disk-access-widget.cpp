/*
 * Builds the full-disk-access screen and judges the service's "fda_status" answer. Its content is
 * a numbered guide beside a screenshot, both chosen by the system's major version, with a
 * "Continue" button that asks again.
 */
#include "privilege/full-disk-access-widget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "quorkit/dpi-info.h"
#include "quorkit/image-manager.h"
#include "strings/str-table.h"

FullDiskAccessWidget::FullDiskAccessWidget(int majorVersion, QWidget* parent)
    : PrivilegeWidget(parent), majorVersion_(majorVersion) {
  setSubAction("get_full_disk_access_status");
  layOut(createButtonLayout());
}

// A false or missing flag emits sigNotComplete(this), which lets the window show this very screen.
void FullDiskAccessWidget::checkComplete(const Json::Value& reply) {
  if (privilegeFlag(reply, "fda_status"))
    emit sigIsComplete();
  else
    emit sigNotComplete(this);
}

QWidget* FullDiskAccessWidget::createScrollContent() {
  // Versions above 12 use the newer picture and texts; for example 13 gives the two-step guide and
  // 12 the three-step one with the lock step.
  const bool recent = majorVersion_ > 12;
  QVBoxLayout* column = nullptr;
  QWidget* content = createContent(281, &column);
  column->addWidget(createDescription(StrTable::LoadStr(385), 804));

  QVBoxLayout* steps = nullptr;
  column->addLayout(createPictureRow(
      recent ? QStringLiteral("Full_disk_access_macOS_13") : QStringLiteral("Full_disk_access"), &steps));
  steps->addWidget(createDescription(StrTable::LoadStr(recent ? 188 : 280), 432));

  const int stepWidth = static_cast<int>(379 * DPIinfo::getDPI());
  auto stepText = [&](const QString& text) {
    QLabel* label = createDescription(text);
    label->setFixedWidth(stepWidth);
    label->setOpenExternalLinks(true);
    return label;
  };
  // number++ keeps the badges consecutive whether or not the lock step is present.
  int number = 1;
  steps->addLayout(createStepLayout(
      number++, stepText(StrTable::LoadStr(282).arg(privilegeLinkColour(), QStringLiteral("underline")))));
  if (!recent) {
    // The lock step fills the text's placeholders with the lock icon's file path and a size of 24.
    const QString lock = ImageManager::getInstance()->getImageFolder() + QStringLiteral("/Lock.png");
    steps->addLayout(createStepLayout(number++, stepText(StrTable::LoadStr(394).arg(lock, QString::number(24)))));
  }
  // Each generation's last step is the text whose key names the other one.
  steps->addLayout(createStepLayout(number++, stepText(StrTable::LoadStr(recent ? 279 : 384))));
  return content;
}
