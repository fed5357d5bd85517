// A page whose content comes later: the page size, the foot bar with Back and
// Next, and the page interface with its defaults, so the flow runs through it.
#pragma once

#include <QWidget>

#include "pages/wizard-page.h"

class QuorButton;

// GUI thread only.
class PlaceholderPage : public QWidget, public WizardPage {
  Q_OBJECT

 public:
  // `withBack`: the foot bar offers Back as well as Next.
  explicit PlaceholderPage(bool withBack, QWidget* parent = nullptr);

 signals:
  void sigChangeToNextPage();
  void sigChangeToPreviousPage();

 protected:
  // Return and Enter click Next.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QuorButton* next_;
};
