// A clickable column header: a label and its sort button; a click anywhere on
// it clicks the button, and the pointer over it highlights both.
#pragma once

#include <QWidget>

class QLabel;
class QuorIconButton;

// GUI thread only. Holds the two parts; the caller lays them out.
class TitleWrapWidget : public QWidget {
  Q_OBJECT

 public:
  explicit TitleWrapWidget(QWidget* parent = nullptr);
  // The label and the button this header drives; both stay owned by their parents.
  void setLabelIcon(QLabel* label, QuorIconButton* button);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QLabel* label_ = nullptr;
  QuorIconButton* button_ = nullptr;
  QString labelStyle_;
  bool pressed_ = false;
};
