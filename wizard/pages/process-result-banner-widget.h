// The coloured banner under the progress table that tells how the restore
// ended: done, failed or canceled, with an icon and a line of text.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// GUI thread only. Children are owned through Qt parenthood.
class ProcessResultBannerWidget : public QWidget {
  Q_OBJECT

 public:
  // 0 is the state at construction (nothing shown yet).
  enum Mode { None = 0, Done = 1, Fail = 2, Cancel = 3 };

  explicit ProcessResultBannerWidget(QWidget* parent = nullptr);

  // Colours, icon and `text` of `mode`. A mode outside 1..3 keeps the colours
  // and icon but still stores the mode and shows `text`.
  void setMode(Mode mode, const QString& text);
  int getMode() const { return mode_; }
  QString text() const;

 private:
  int mode_ = None;
  QLabel* text_;
  QLabel* icon_;
};
