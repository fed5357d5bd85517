#include "window/user-info-widget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "quorkit/dpi-info.h"
#include "quorkit/style-manager.h"

namespace {

int scaled(int px) { return static_cast<int>(px * DPIinfo::getDPI()); }

}  // namespace

UserInfoWidget::UserInfoWidget(bool withoutEmail, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(scaled(30), scaled(16), scaled(30), scaled(12));
  layout->setSpacing(scaled(12));
  const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;

  initial_ = new QLabel(this);
  initial_->setStyleSheet(getStyleSheet(QStringLiteral("user_icon_big")));
  initial_->setAlignment(Qt::AlignCenter);
  initial_->setFixedSize(scaled(60), scaled(60));
  layout->addWidget(initial_, 0, centre);

  name_ = new QLabel(this);
  name_->setStyleSheet(getStyleSheet(QStringLiteral("text_15px_grey_tier1")));
  layout->addWidget(name_, 0, centre);

  email_ = new QLabel(this);
  if (withoutEmail) {
    email_->hide();
  } else {
    email_->setStyleSheet(getStyleSheet(QStringLiteral("user_email")));
    layout->addWidget(email_, 0, centre);
  }
}

void UserInfoWidget::updateUser(const QString& name, const QString& email) {
  name_->setText(name);
  email_->setText(email);
  if (!name.isEmpty()) initial_->setText(name.left(1).toUpper());
}

QString UserInfoWidget::initial() const { return initial_->text(); }

QString UserInfoWidget::name() const { return name_->text(); }
