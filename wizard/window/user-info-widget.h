// The signed-in user at the top of the user menu: the initial, the name and,
// where wanted, the e-mail address.
#pragma once

#include <QWidget>

class QLabel;

// GUI thread only.
class UserInfoWidget : public QWidget {
  Q_OBJECT

 public:
  // `withoutEmail`: the e-mail line is neither laid out nor shown.
  explicit UserInfoWidget(bool withoutEmail, QWidget* parent = nullptr);

  // Sets both texts; a non-empty name also sets the initial (upper case).
  void updateUser(const QString& name, const QString& email);

  QString initial() const;
  QString name() const;

 private:
  QLabel* initial_;
  QLabel* name_;
  QLabel* email_;
};
