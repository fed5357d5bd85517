// Modal sheets: a title, a text, an optional double-confirm check box and the
// buttons of the sheet's type.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

// Texts of a sheet's two buttons; an empty text keeps the kit's own
// (ComponentStrings "ok" / "cancel").
struct MsgBoxCustomBtnText {
  QString confirm;
  QString cancel;
};

// The sheet's layout is a vertical box whose first item is a horizontal box
// whose first item is a vertical box holding the title label, then the text
// label; callers may append to that inner box. GUI thread only.
class QuorMessageSheet : public QDialog {
  Q_OBJECT

 public:
  // Warning and Information carry an OK button; Confirm carries a confirm
  // button (QMessageBox::Apply) and Cancel.
  enum MessageType { Warning = 0, Information = 1, Critical = 2, Confirm = 3 };

  QuorMessageSheet(MessageType type, const QString& text, const QString& informativeText,
                   QWidget* parent = nullptr, bool closable = false);
  QuorMessageSheet(MessageType type, const QString& text, const MsgBoxCustomBtnText& buttons,
                   QWidget* parent = nullptr, bool closable = false);
  QuorMessageSheet(MessageType type, QWidget* parent = nullptr, bool closable = false);
  ~QuorMessageSheet() override;

  MessageType messageType() const { return type_; }
  // The title and its style text (nothing once a caller removed the label).
  void setText(const QString& text, const QString& style = QString());
  QString text() const;
  // The body text and its style text.
  void setInformativeText(const QString& text, const QString& style = QString());
  QString informativeText() const;
  // A picture beside the texts; a null pixmap removes it.
  void setIcon(const QPixmap& icon);
  // Fixed width of the sheet.
  void setWidth(int width);
  // Spacing after the title, after the text, after the check box and above
  // the buttons.
  void setSpacing(int afterTitle, int afterText, int afterCheckBox, int aboveButtons);
  void setLayoutMargins(int left, int top, int right, int bottom);
  void setButtonBoxSpacing(int spacing);
  // Shows (or hides) a check box that must be ticked before the confirm
  // button can be pressed; `text` (rich text allowed) wraps beside it, and a
  // click on the text ticks the box too.
  void setDoubleConfirmCheckBox(bool on, const QString& text);
  // The button standing for `which` (Apply, Ok or Cancel); null when the sheet
  // has none.
  QPushButton* button(QMessageBox::StandardButton which) const;
  // The texts of the text column below the title, one a line.
  QString columnText() const;
  // The buttons' texts, left to right.
  QStringList buttonTexts() const;

  // Runs the sheet modally. Returns the standard button chosen (Apply, Ok,
  // Cancel), or 0 when it was closed otherwise. A sheet test hook, when set,
  // answers at once without showing it. Every run is logged to the hook.
  int exec() override;
  // Closes the sheet as if closed by the window (exec returns 0).
  void quit();

 private:
  void build(const QString& text, const QString& informativeText, const MsgBoxCustomBtnText& buttons);
  QPushButton* addButton(QMessageBox::StandardButton which, const QString& text);

  MessageType type_;
  // Callers may take the labels out of the layout and delete them.
  QPointer<QLabel> title_;
  QPointer<QLabel> body_;
  QLabel* icon_ = nullptr;
  QCheckBox* doubleConfirm_ = nullptr;
  QLabel* doubleConfirmText_ = nullptr;  // its buddy is doubleConfirm_
  QWidget* doubleConfirmRow_ = nullptr;
  QHBoxLayout* buttonBox_ = nullptr;
  QVBoxLayout* outer_ = nullptr;
  QVBoxLayout* textColumn_ = nullptr;
  QSpacerItem* afterText_ = nullptr;
  QSpacerItem* aboveButtons_ = nullptr;
  QList<QPair<QMessageBox::StandardButton, QPushButton*>> buttons_;
};

// A modal warning with `title`, `text` and an OK button; returns when closed.
// Logged to the sheet test hook, which may answer it at once.
void showWarningMsg(const QString& title, const QString& text, QWidget* parent = nullptr, bool richText = false);
