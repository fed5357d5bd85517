// The page of the chosen device's backup versions.
#pragma once

#include "pages/placeholder-page.h"

// The flow and titles already know this page; its content is still to come.
class DeviceVersionPage : public PlaceholderPage {
  Q_OBJECT

 public:
  explicit DeviceVersionPage(QWidget* parent = nullptr) : PlaceholderPage(true, parent) {}
};
