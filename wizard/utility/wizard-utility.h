// The wizard's loading mask over its main window, and the "Not Enough Space"
// sheet.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <tuple>
#include <vector>

#include "utility/nimbra-loading-frame.h"

// Process-wide; GUI thread only, no lock.
class WizardUtility {
 public:
  // The instance; made on first use with no window (and so no frame).
  static WizardUtility* getInstance();

  WizardUtility();
  explicit WizardUtility(QWidget* wizard);
  WizardUtility(const WizardUtility&) = delete;
  WizardUtility& operator=(const WizardUtility&) = delete;

  // The main window; set once, right before initialize().
  void setWizard(QWidget* wizard);
  QWidget* getWizard() const { return wizard_; }
  // Creates the loading frame once, as a child of the window, with the
  // animation of the resource folder, hidden. Nothing without a window.
  void initialize();

  // Shows the frame with `text` on a fresh white mask over the window and
  // waits in its nested event loop until hideMask(); the previous mask layer
  // is deleted. Returns at once when there is no frame.
  void showMask(const QString& text);
  // Ends the wait; nothing when there is no frame.
  void hideMask();

  // The modal "Not Enough Space" sheet over `parent`'s window with one row per
  // (container disk number, planned bytes, capacity), in the order given.
  // Returns when the user closes it.
  void showSizeNotEnoughSheet(const std::vector<std::tuple<int, uint64_t, uint64_t>>& shortfalls, QWidget* parent);

  NimbraLoadingFrame* loadingFrame() const { return loadingFrame_; }

 private:
  QPointer<QWidget> wizard_;
  QPointer<NimbraLoadingFrame> loadingFrame_;
};
