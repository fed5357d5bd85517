/*
 * Builds a fixed 900-by-471 page with nothing but a foot bar at the bottom: Next, and Back when
 * withBack is set, each wired straight to the page's own navigation signals, so the wizard can
 * step through it. Return and Enter click Next.
 */
#include "pages/placeholder-page.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "common/display-helpers.h"
#include "quorkit/quor-widgets.h"
#include "strings/str-table.h"

PlaceholderPage::PlaceholderPage(bool withBack, QWidget* parent) : QWidget(parent) {
  setFixedSize(dpiScaled(900), dpiScaled(471));
  auto* footbar = new QuorFootbar(this);
  footbar->setFixedSize(dpiScaled(900), dpiScaled(60));
  footbar->setMargins(dpiScaled(24), dpiScaled(14), dpiScaled(24), dpiScaled(14));
  footbar->setSpacing(dpiScaled(12));
  // When present, Back goes onto the foot bar before Next.
  if (withBack) {
    auto* back = new QuorButton(StrTable::LoadStr(0), 1, footbar);
    back->setFixedSize(dpiScaled(100), dpiScaled(32));
    connect(back, &QPushButton::clicked, this, &PlaceholderPage::sigChangeToPreviousPage);
    footbar->pushRightWidget(back);
  }
  next_ = new QuorButton(StrTable::LoadStr(305), 0, footbar);
  next_->setFixedSize(dpiScaled(100), dpiScaled(32));
  connect(next_, &QPushButton::clicked, this, &PlaceholderPage::sigChangeToNextPage);
  footbar->pushRightWidget(next_);
  footbar->init();

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  // The stretch takes all the room above, so the foot bar sits at the bottom.
  layout->addStretch(1);
  layout->addWidget(footbar);
}

void PlaceholderPage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    next_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}
