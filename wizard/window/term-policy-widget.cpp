#include "window/term-policy-widget.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QUrl>

#include "quorkit/dpi-info.h"
#include "quorkit/link-label.h"
#include "quorkit/style-manager.h"
#include "settings/wizard-settings.h"
#include "strings/str-table.h"

namespace {

int scaled(int px) { return static_cast<int>(px * DPIinfo::getDPI()); }

}  // namespace

TermPolicyWidget::TermPolicyWidget(QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setSpacing(scaled(4));
  layout->setContentsMargins(scaled(8), scaled(12), scaled(8), scaled(16));
  terms_ = new LinkLabel(StrTable::LoadStr(100), this);
  terms_->setHyperLink(WizardSettings::termsOfServiceUrl());
  privacy_ = new LinkLabel(StrTable::LoadStr(31), this);
  privacy_->setHyperLink(WizardSettings::privacyStatementUrl());
  auto* dot = new QLabel(QStringLiteral("\uFF0E"), this);
  const QString style = getStyleSheet(QStringLiteral("text_15px_grey_tier2"));
  for (QLabel* label : {static_cast<QLabel*>(terms_), dot, static_cast<QLabel*>(privacy_)})
    label->setStyleSheet(style);
  terms_->setHoverUnderline(true);
  privacy_->setHoverUnderline(true);
  layout->addStretch(1);
  layout->addWidget(terms_);
  layout->addWidget(dot);
  layout->addWidget(privacy_);
  layout->addStretch(1);
  initSignal();
}

void TermPolicyWidget::initSignal() {
  connect(terms_, &LinkLabel::clicked, this, &TermPolicyWidget::slotOpenLink, Qt::UniqueConnection);
  connect(privacy_, &LinkLabel::clicked, this, &TermPolicyWidget::slotOpenLink, Qt::UniqueConnection);
}

void TermPolicyWidget::slotOpenLink() {
  if (auto* link = qobject_cast<LinkLabel*>(sender())) QDesktopServices::openUrl(QUrl(link->getHyperLink()));
}
