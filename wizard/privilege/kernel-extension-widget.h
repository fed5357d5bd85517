// The screen that asks the user to approve the service's kernel extension.
#pragma once

#include "privilege/privilege-widget.h"

// Passes when the reply's "prepare_complete" and "bundle_loaded" are true.
// While the service still prepares the extension ("prepare_complete" false or
// missing) it asks again every second without showing anything. It has a
// "Continue" only up to macOS 10; later systems need a restart after the
// approval. GUI thread only.
class KernelExtensionWidget : public PrivilegeWidget {
  Q_OBJECT

 public:
  explicit KernelExtensionWidget(int majorVersion, QWidget* parent = nullptr);

  static constexpr int kRecheckMs = 1000;

 protected:
  void checkComplete(const Json::Value& reply) override;
  QWidget* createScrollContent() override;

 private:
  int majorVersion_;
};
