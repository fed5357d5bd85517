/*
 * Stacks a fixed-size initial, the name and an optional e-mail line, all centred; updateUser is
 * the only path that fills them.
 */
#include "window/user-info-widget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "common/display-helpers.h"
#include "quorkit/style-manager.h"

UserInfoWidget::UserInfoWidget(bool withoutEmail, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpiScaled(30), dpiScaled(16), dpiScaled(30), dpiScaled(12));
  layout->setSpacing(dpiScaled(12));
  const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;

  initial_ = new QLabel(this);
  initial_->setStyleSheet(getStyleSheet(QStringLiteral("user_icon_big")));
  initial_->setAlignment(Qt::AlignCenter);
  initial_->setFixedSize(dpiScaled(60), dpiScaled(60));
  layout->addWidget(initial_, 0, centre);

  name_ = new QLabel(this);
  name_->setStyleSheet(getStyleSheet(QStringLiteral("text_15px_grey_tier1")));
  layout->addWidget(name_, 0, centre);

  email_ = new QLabel(this);
  // Without e-mail the label still exists, so updateUser can set its text, but it is kept out of
  // the layout and takes no space.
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
  // An empty name leaves the previous initial in place; "jo" gives "J".
  if (!name.isEmpty()) initial_->setText(name.left(1).toUpper());
}

// Empty until updateUser has seen a non-empty name.
QString UserInfoWidget::initial() const { return initial_->text(); }

QString UserInfoWidget::name() const { return name_->text(); }
