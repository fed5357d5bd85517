#include "pages/placeholder-page.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "quorkit/dpi-info.h"
#include "quorkit/quor-widgets.h"
#include "strings/str-table.h"

namespace {

int scaled(int px) { return static_cast<int>(px * DPIinfo::getDPI()); }

}  // namespace

PlaceholderPage::PlaceholderPage(bool withBack, QWidget* parent) : QWidget(parent) {
  setFixedSize(scaled(900), scaled(471));
  auto* footbar = new QuorFootbar(this);
  footbar->setFixedSize(scaled(900), scaled(60));
  footbar->setMargins(scaled(24), scaled(14), scaled(24), scaled(14));
  footbar->setSpacing(scaled(12));
  if (withBack) {
    auto* back = new QuorButton(StrTable::LoadStr(0), 1, footbar);
    back->setFixedSize(scaled(100), scaled(32));
    connect(back, &QPushButton::clicked, this, &PlaceholderPage::sigChangeToPreviousPage);
    footbar->pushRightWidget(back);
  }
  next_ = new QuorButton(StrTable::LoadStr(305), 0, footbar);
  next_->setFixedSize(scaled(100), scaled(32));
  connect(next_, &QPushButton::clicked, this, &PlaceholderPage::sigChangeToNextPage);
  footbar->pushRightWidget(next_);
  footbar->init();

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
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
