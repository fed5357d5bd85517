// A label that shows a floating window with lines of (rich) text while the
// pointer rests on it.
#pragma once

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>

// GUI thread only. The tooltip window has no parent: the label makes it,
// hides it and deletes it.
class TooltipLabel : public QLabel {
  Q_OBJECT

 public:
  // The label itself has no text; callers give it a picture. `simple` draws
  // the plainer frame without a shadow margin.
  TooltipLabel(const QList<QString>& lines, QWidget* parent = nullptr, bool simple = false);
  ~TooltipLabel() override;

  // Width of `text` read as HTML and measured as plain text in the
  // application font.
  int plainTextWidth(const QString& text);
  QWidget* tooltipWindow() const { return tooltipWindow_; }

 protected:
  bool event(QEvent* event) override;

 private:
  QPointer<QWidget> tooltipWindow_;
};
