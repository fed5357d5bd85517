// The screen that asks the user to allow kernel extensions of other developers
// in the Mac's security policy, which takes a restart into recovery mode.
#pragma once

#include "privilege/privilege-widget.h"

// Passes when the Mac is an Intel Mac or the reply's "3rd_party_kext_status" is
// true. It has no "Continue": once shown, it is left by shutting down or
// quitting. GUI thread only.
class SecureLevelWidget : public PrivilegeWidget {
  Q_OBJECT

 public:
  explicit SecureLevelWidget(QWidget* parent = nullptr);

 signals:
  void sigShutdownButtonClicked();

 protected:
  void checkComplete(const Json::Value& reply) override;
  QWidget* createScrollContent() override;
};
