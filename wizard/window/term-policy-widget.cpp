/*
 * Builds a centred row of two link labels around a separator, each opening its configured address
 * in the browser through slotOpenLink; the constructor wires the clicks itself.
 */
#include "window/term-policy-widget.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QUrl>

#include "common/display-helpers.h"
#include "quorkit/link-label.h"
#include "quorkit/style-manager.h"
#include "settings/wizard-settings.h"
#include "strings/str-table.h"

TermPolicyWidget::TermPolicyWidget(QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setSpacing(dpiScaled(4));
  layout->setContentsMargins(dpiScaled(8), dpiScaled(12), dpiScaled(8), dpiScaled(16));
  terms_ = new LinkLabel(StrTable::LoadStr(100), this);
  terms_->setHyperLink(WizardSettings::termsOfServiceUrl());
  privacy_ = new LinkLabel(StrTable::LoadStr(31), this);
  privacy_->setHyperLink(WizardSettings::privacyStatementUrl());
  auto* dot = new QLabel(QStringLiteral("\uFF0E"), this);
  const QString style = getStyleSheet(QStringLiteral("text_15px_grey_tier2"));
  // One grey text style for both links and the separator; the casts let the initializer list hold
  // a single QLabel type.
  for (QLabel* label : {static_cast<QLabel*>(terms_), dot, static_cast<QLabel*>(privacy_)})
    label->setStyleSheet(style);
  terms_->setHoverUnderline(true);
  privacy_->setHoverUnderline(true);
  // The stretches on both sides keep the three labels centred however wide the menu is.
  layout->addStretch(1);
  layout->addWidget(terms_);
  layout->addWidget(dot);
  layout->addWidget(privacy_);
  layout->addStretch(1);
  initSignal();
}

void TermPolicyWidget::initSignal() {
  // UniqueConnection turns a second initSignal call into a no-op instead of opening the browser
  // twice per click.
  connect(terms_, &LinkLabel::clicked, this, &TermPolicyWidget::slotOpenLink, Qt::UniqueConnection);
  connect(privacy_, &LinkLabel::clicked, this, &TermPolicyWidget::slotOpenLink, Qt::UniqueConnection);
}

void TermPolicyWidget::slotOpenLink() {
  // sender() is the clicked label; when the slot is called directly rather than by a signal, the
  // cast gives null and nothing opens.
  if (auto* link = qobject_cast<LinkLabel*>(sender())) QDesktopServices::openUrl(QUrl(link->getHyperLink()));
}
