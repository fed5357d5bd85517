// The summary of the restore, with its confirmation.
#pragma once

#include "pages/placeholder-page.h"

// The flow and titles already know this page; its content is still to come.
class RecoverySummaryPage : public PlaceholderPage {
  Q_OBJECT

 public:
  explicit RecoverySummaryPage(QWidget* parent = nullptr) : PlaceholderPage(true, parent) {}
};
