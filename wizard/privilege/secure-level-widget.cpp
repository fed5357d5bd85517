/*
 * The security-policy screen. The constructor sets the sub-action "get_secure_level_status" and
 * lays out the page, checkComplete() turns the reply into a pass or a failure, and
 * createScrollContent() supplies the page body: a description, then two numbered steps beside a
 * picture.
 */
#include "privilege/secure-level-widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/display-helpers.h"
#include "quorkit/image-manager.h"
#include "quorkit/style-manager.h"
#include "strings/str-table.h"

SecureLevelWidget::SecureLevelWidget(QWidget* parent) : PrivilegeWidget(parent) {
  setSubAction("get_secure_level_status");
  layOut(nullptr);
}

void SecureLevelWidget::checkComplete(const Json::Value& reply) {
  // Only an "arch" that is exactly the text "intel" passes outright; a missing or non-text arch,
  // or another spelling such as "Intel", falls through to the flag check.
  const bool intel = reply.isObject() && reply["arch"].isString() && reply["arch"].asString() == "intel";
  // A failure passes this page along with the signal.
  if (intel || privilegeFlag(reply, "3rd_party_kext_status"))
    emit sigIsComplete();
  else
    emit sigNotComplete(this);
}

QWidget* SecureLevelWidget::createScrollContent() {
  QVBoxLayout* column = nullptr;
  // createContent sets `column` to the page's text column; the next line uses it, so it must not
  // stay null.
  QWidget* content = createContent(392, &column);
  column->addWidget(createDescription(StrTable::LoadStr(393)));

  QVBoxLayout* steps = nullptr;
  // `steps` receives the layout beside the picture; both step rows go into it.
  column->addLayout(createPictureRow(QStringLiteral("Security_policy"), &steps));

  // Step 1: the instructions, the code that opens them on a phone, the note.
  auto* first = new QVBoxLayout;
  first->setSpacing(dpiScaled(6));
  first->setContentsMargins(0, 0, 0, 0);
  // Text 33 takes the link colour and "underline" as its two arguments; its links open in the
  // external browser.
  QLabel* link = createDescription(StrTable::LoadStr(33).arg(privilegeLinkColour(), QStringLiteral("underline")));
  link->setOpenExternalLinks(true);
  first->addWidget(link);
  auto* code = new QLabel;
  code->setFixedSize(dpiScaled(60), dpiScaled(60));
  // The picture is scaled to 60 to fill the fixed 60 × 60 label.
  code->setPixmap(scaledPixmap(getGlobalImage(QStringLiteral("KB_QR_code"), 0), 60));
  first->addWidget(code);
  first->addWidget(createNote(StrTable::LoadStr(283).arg(privilegeNoteColour())));
  QHBoxLayout* stepOne = createStepLayout(1, nullptr);
  stepOne->addLayout(first, 1);
  steps->addLayout(stepOne);

  // Step 2: shut down into recovery mode.
  auto* second = new QVBoxLayout;
  second->setSpacing(dpiScaled(6));
  second->setContentsMargins(0, 0, 0, 0);
  second->addWidget(createDescription(StrTable::LoadStr(284)));
  auto* buttonRow = new QHBoxLayout;
  buttonRow->setContentsMargins(0, 0, 0, 0);
  auto* shutdown = new QPushButton(StrTable::LoadStr(285));
  shutdown->setStyleSheet(getStyleSheet(QStringLiteral("component.cancel_button")));
  // The click is only forwarded as this page's own signal; the page itself starts nothing.
  connect(shutdown, &QPushButton::clicked, this, &SecureLevelWidget::sigShutdownButtonClicked);
  buttonRow->addWidget(shutdown);
  buttonRow->addStretch(1);
  second->addLayout(buttonRow);
  QHBoxLayout* stepTwo = createStepLayout(2, nullptr);
  stepTwo->addLayout(second, 1);
  steps->addLayout(stepTwo);
  return content;
}
