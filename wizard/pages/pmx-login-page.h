// The sign-in page: the management console's address, the account and the password.
#pragma once

#include "pages/placeholder-page.h"

// The flow and titles already know this page; its content is still to come.
class PmxLoginPage : public PlaceholderPage {
  Q_OBJECT

 public:
  explicit PmxLoginPage(QWidget* parent = nullptr) : PlaceholderPage(false, parent) {}
};
