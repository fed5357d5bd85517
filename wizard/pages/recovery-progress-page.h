// The progress of the running restore.
#pragma once

#include "pages/placeholder-page.h"

// The flow and titles already know this page; its content is still to come.
class RecoveryProgressPage : public PlaceholderPage {
  Q_OBJECT

 public:
  explicit RecoveryProgressPage(QWidget* parent = nullptr) : PlaceholderPage(false, parent) {}
};
