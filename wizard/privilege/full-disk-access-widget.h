// The screen that asks for full disk access for the service.
#pragma once

#include "privilege/privilege-widget.h"

// Passes when the reply's "fda_status" is true. GUI thread only.
class FullDiskAccessWidget : public PrivilegeWidget {
  Q_OBJECT

 public:
  // `majorVersion` picks the picture and steps of the system generation
  // (13 and later, or 12 and earlier).
  explicit FullDiskAccessWidget(int majorVersion, QWidget* parent = nullptr);

 protected:
  void checkComplete(const Json::Value& reply) override;
  QWidget* createScrollContent() override;

 private:
  int majorVersion_;
};
