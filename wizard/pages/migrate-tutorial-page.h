// The hand-over to Migration Assistant.
#pragma once

#include "pages/placeholder-page.h"

// The flow and titles already know this page; its content is still to come.
class MigrateTutorialPage : public PlaceholderPage {
  Q_OBJECT

 public:
  explicit MigrateTutorialPage(QWidget* parent = nullptr) : PlaceholderPage(false, parent) {}
};
