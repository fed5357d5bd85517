// Paging of long tables: a model of the current page and a bar to move
// between pages.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// What the bar writes beside its page buttons; %1 is the item count.
struct PagingFooterInfo {
  QString text;
};

// GUI thread only.
class QuorPagingModel : public QObject {
  Q_OBJECT

 public:
  QuorPagingModel(int rowsPerPage, QObject* parent = nullptr);
  // The current page, from 1.
  int nowPage() const { return page_; }
  int rowLimit() const { return rows_; }
  // The index of the first item of the current page, from 0.
  int startItem() const { return (page_ - 1) * rows_; }
  int itemCount() const { return items_; }
  // Pages needed for the item count, at least 1.
  int pageCount() const;
  // Sets the item count; the current page is kept when it still exists, else
  // the last page is taken.
  void setItemCount(int count);
  // Goes to `page` (clamped to 1..pageCount()); emits pageChanged when it moves.
  void setNowPage(int page);

 signals:
  void pageChanged(int page);

 private:
  int rows_;
  int page_ = 1;
  int items_ = 0;
};

class QuorPagingBar : public QWidget {
  Q_OBJECT

 public:
  QuorPagingBar(QuorPagingModel* model, QWidget* parent = nullptr);
  void setItemCount(int count);
  void setFooterInfo(const PagingFooterInfo& info);
  QuorPagingModel* model() const { return model_; }

 signals:
  // The user asked to reload the items.
  void sigRefresh();
  // The model moved to `page`.
  void sigPageChanged(int page);

 private:
  void refresh();
  QuorPagingModel* model_;
  QLabel* footer_;
  QLabel* pages_;
  QPushButton* previous_;
  QPushButton* next_;
  QPushButton* refresh_;
  PagingFooterInfo info_;
};
