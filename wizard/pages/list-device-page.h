// The page of the backed-up devices.
#pragma once

#include "pages/placeholder-page.h"

// The flow and titles already know this page; its content is still to come.
class ListDevicePage : public PlaceholderPage {
  Q_OBJECT

 public:
  explicit ListDevicePage(QWidget* parent = nullptr) : PlaceholderPage(true, parent) {}
};
