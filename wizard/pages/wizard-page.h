// What the main window asks of each of its pages, beside QWidget.
//
// Every page also declares the signals sigChangeToNextPage() and
// sigChangeToPreviousPage(), which the window connects to its steps.
#pragma once

class WizardPage {
 public:
  // Before the page is shown by a forward step or as the first page; false
  // keeps the current page.
  virtual bool initializePage() { return true; }
  // When the page is left backwards and when the wizard returns to its start.
  virtual void cleanUpPage() {}
  // Before a forward step leaves the page; false keeps it.
  virtual bool validatePage() { return true; }
  // Whether closing the window on this page asks first.
  virtual bool showConfirmClosedWindow() { return true; }
  // Whether that question carries the double-confirm check box.
  virtual bool showDoubleConfirmClosedCheckbox() { return false; }

 protected:
  // Pages are deleted as widgets, never through this interface.
  ~WizardPage() = default;
};
