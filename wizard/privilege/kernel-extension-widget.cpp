/*
 * Builds the kernel-extension approval screen and judges the service's answer in two stages: first
 * whether the extension is prepared, then whether it is loaded. Only systems up to 10 get a
 * "Continue" button.
 */
#include "privilege/kernel-extension-widget.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "quorkit/dpi-info.h"
#include "quorkit/image-manager.h"
#include "strings/str-table.h"

KernelExtensionWidget::KernelExtensionWidget(int majorVersion, QWidget* parent)
    : PrivilegeWidget(parent), majorVersion_(majorVersion) {
  setSubAction("get_kext_status");
  // layOut() runs here, not in the base constructor, because createScrollContent() reads
  // majorVersion_, which is set only by now.
  layOut(majorVersion_ <= 10 ? createButtonLayout() : nullptr);
}

void KernelExtensionWidget::checkComplete(const Json::Value& reply) {
  if (!privilegeFlag(reply, "prepare_complete")) {
    // The retry is tied to this widget, so it is dropped if the screen is destroyed; the caller
    // still marks the screen answered after this return.
    QTimer::singleShot(kRecheckMs, this, &PrivilegeWidget::slotCheckComplete);
    return;
  }
  if (privilegeFlag(reply, "bundle_loaded"))
    emit sigIsComplete();
  else
    emit sigNotComplete(this);
}

QWidget* KernelExtensionWidget::createScrollContent() {
  const bool recent = majorVersion_ > 12;
  QVBoxLayout* column = nullptr;
  QWidget* content = createContent(392, &column);
  column->addWidget(createDescription(StrTable::LoadStr(393)));
  column->addWidget(createDescription(StrTable::LoadStr(396)));

  QVBoxLayout* steps = nullptr;
  column->addLayout(createPictureRow(
      recent ? QStringLiteral("Kernel_extension_macOS_13") : QStringLiteral("Kernel_extension"), &steps));
  const int stepWidth = static_cast<int>(379 * DPIinfo::getDPI());
  int number = 1;
  QLabel* open = createDescription(StrTable::LoadStr(382).arg(privilegeLinkColour(), QStringLiteral("underline")));
  open->setOpenExternalLinks(true);
  steps->addLayout(createStepLayout(number++, open));
  // Systems 12 and earlier get the lock step as number 2, which pushes the approval step to 3.
  if (!recent) {
    const QString lock = ImageManager::getInstance()->getImageFolder() + QStringLiteral("/Lock.png");
    steps->addLayout(createStepLayout(number++, createDescription(StrTable::LoadStr(394).arg(lock, QString::number(24)), 379)));
  }
  QLabel* allow = createDescription(StrTable::LoadStr(189));
  allow->setFixedWidth(stepWidth);
  steps->addLayout(createStepLayout(number++, allow));
  // Only 13 and later get the grey note under the steps.
  if (recent) {
    steps->addWidget(createNote(
        StrTable::LoadStr(142).arg(privilegeNoteColour(), privilegeLinkColour(), QStringLiteral("underline"))));
  }
  return content;
}
