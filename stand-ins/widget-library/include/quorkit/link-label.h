// A label that acts as a link: it emits clicked() and shows a hand cursor.
#pragma once

#include <QLabel>

// GUI thread only.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(const QString& text = QString(), QWidget* parent = nullptr);
  // The address the label stands for; the label does not open it itself.
  void setHyperLink(const QString& link);
  QString getHyperLink() const { return link_; }
  // Underlines the text while the pointer is over it.
  void setHoverUnderline(bool on);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void setUnderline(bool on);
  QString link_;
  bool hoverUnderline_ = false;
  bool pressed_ = false;
};
