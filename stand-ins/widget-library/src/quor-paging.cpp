#include "quorkit/quor-paging.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

QuorPagingModel::QuorPagingModel(int rowsPerPage, QObject* parent)
    : QObject(parent), rows_(std::max(1, rowsPerPage)) {}

int QuorPagingModel::pageCount() const { return std::max(1, (items_ + rows_ - 1) / rows_); }

void QuorPagingModel::setItemCount(int count) {
  items_ = std::max(0, count);
  if (page_ > pageCount()) setNowPage(pageCount());
}

void QuorPagingModel::setNowPage(int page) {
  page = std::clamp(page, 1, pageCount());
  if (page == page_) return;
  page_ = page;
  emit pageChanged(page_);
}

QuorPagingBar::QuorPagingBar(QuorPagingModel* model, QWidget* parent)
    : QWidget(parent),
      model_(model),
      footer_(new QLabel(this)),
      pages_(new QLabel(this)),
      previous_(new QPushButton(QStringLiteral("‹"), this)),
      next_(new QPushButton(QStringLiteral("›"), this)),
      refresh_(new QPushButton(QStringLiteral("⟳"), this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(footer_);
  layout->addStretch(1);
  layout->addWidget(previous_);
  layout->addWidget(pages_);
  layout->addWidget(next_);
  layout->addWidget(refresh_);
  connect(previous_, &QPushButton::clicked, this, [this] { model_->setNowPage(model_->nowPage() - 1); });
  connect(next_, &QPushButton::clicked, this, [this] { model_->setNowPage(model_->nowPage() + 1); });
  connect(refresh_, &QPushButton::clicked, this, &QuorPagingBar::sigRefresh);
  connect(model_, &QuorPagingModel::pageChanged, this, [this](int page) {
    refresh();
    emit sigPageChanged(page);
  });
  refresh();
}

void QuorPagingBar::setItemCount(int count) {
  model_->setItemCount(count);
  refresh();
}

void QuorPagingBar::setFooterInfo(const PagingFooterInfo& info) {
  info_ = info;
  refresh();
}

void QuorPagingBar::refresh() {
  footer_->setText(info_.text.contains(QLatin1String("%1")) ? info_.text.arg(model_->itemCount()) : info_.text);
  pages_->setText(QStringLiteral("%1 / %2").arg(model_->nowPage()).arg(model_->pageCount()));
  previous_->setEnabled(model_->nowPage() > 1);
  next_->setEnabled(model_->nowPage() < model_->pageCount());
}
