// The page that maps the backed-up volumes onto the local containers.
#pragma once

#include "pages/placeholder-page.h"

// The flow and titles already know this page; its content is still to come.
class MultipleContainerMappingPage : public PlaceholderPage {
  Q_OBJECT

 public:
  explicit MultipleContainerMappingPage(QWidget* parent = nullptr) : PlaceholderPage(true, parent) {}
};
