// The kit's plain widgets: buttons, check and radio boxes, combo box, label,
// scroll area and foot bar. Each carries an object name for the style sheets.
// GUI thread only.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>

class QHBoxLayout;

// kind 0: the page's forward action; kind 1: Back or Cancel. The kind is kept in
// the property "kind" for the style sheets.
class QuorButton : public QPushButton {
  Q_OBJECT

 public:
  explicit QuorButton(const QString& text, int kind = 0, QWidget* parent = nullptr);
  int kind() const { return kind_; }

 private:
  int kind_;
};

// A flat button that shows a kit image, changing it on hover and press.
class QuorIconButton : public QToolButton {
  Q_OBJECT

 public:
  explicit QuorIconButton(QWidget* parent = nullptr);
  // Shows the kit image `icon` in every state.
  explicit QuorIconButton(const QString& icon, QWidget* parent = nullptr);
  // The kit images of each state; an empty name keeps the normal one.
  void setAllIcon(const QString& normal, const QString& hover = QString(), const QString& pressed = QString(),
                  const QString& disabled = QString());
  void applyHoverStyle();
  void applyNormalStyle();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void showImage(const QString& name);
  QString normal_, hover_, pressed_, disabled_;
};

class QuorCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit QuorCheckBox(const QString& text = QString(), QWidget* parent = nullptr);
};

class QuorRadioButton : public QRadioButton {
  Q_OBJECT

 public:
  explicit QuorRadioButton(const QString& text = QString(), QWidget* parent = nullptr);
};

class QuorComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit QuorComboBox(QWidget* parent = nullptr);
};

class QuorLabel : public QLabel {
  Q_OBJECT

 public:
  explicit QuorLabel(const QString& text = QString(), QWidget* parent = nullptr);
};

// A scroll area that scrolls vertically only and shades its top edge once
// scrolled.
class QuorVerticalScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  explicit QuorVerticalScrollArea(QWidget* parent = nullptr);
  void setShadowSize(double size);
  double shadowSize() const { return shadow_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double shadow_ = 0;
};

// The bar at the bottom of every page: widgets pushed to the right, in the
// order pushed, after a stretch.
class QuorFootbar : public QWidget {
  Q_OBJECT

 public:
  explicit QuorFootbar(QWidget* parent = nullptr);
  void pushRightWidget(QWidget* widget);
  void pushLeftWidget(QWidget* widget);
  // Lays out the pushed widgets; call once, after pushing.
  void init();
  void setMargins(int left, int top, int right, int bottom);
  void setSpacing(int spacing);

 private:
  QHBoxLayout* layout_;
  QList<QWidget*> left_, right_;
  bool laidOut_ = false;
};
