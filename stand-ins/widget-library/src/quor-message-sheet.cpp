/*
 * Modal message sheets built from nested layouts: build lays out a title and body column, a hidden
 * double-confirm row, spacers and a right-aligned button row whose buttons depend on the type, and
 * each button ends the dialog with its standard button value. exec reports the sheet's title,
 * column text and button texts to the test hook and, when an answer is scripted, returns the
 * matching result without showing the sheet. showWarningMsg runs a one-off warning over a shaded
 * parent window.
 */
#include "quorkit/quor-message-sheet.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

#include "quorkit/component-strings.h"
#include "quorkit/quor-mask.h"
#include "quorkit/sheet-test-hook.h"

namespace {

// The result a scripted answer stands for, among the sheet's buttons.
int scriptedResult(const QString& answer, const QList<QPair<QMessageBox::StandardButton, QPushButton*>>& buttons) {
  // Role names ignore case but a button text must match exactly: "OK" picks the Ok button by role,
  // while "Yes" matches only a button whose text is exactly "Yes".
  const QString a = answer.toLower();
  if (a == QLatin1String("close")) return 0;
  for (const auto& b : buttons) {
    const bool byRole = (a == QLatin1String("apply") && b.first == QMessageBox::Apply) ||
                        (a == QLatin1String("ok") && b.first == QMessageBox::Ok) ||
                        (a == QLatin1String("cancel") && b.first == QMessageBox::Cancel);
    // The first matching button wins; an answer matching none yields 0, as for a closed sheet.
    if (byRole || b.second->text() == answer) return b.first;
  }
  return 0;
}

// Ticks `box` when the label it watches is clicked, as a check box's own text does.
class TickOnClick : public QObject {
 public:
  explicit TickOnClick(QCheckBox* box) : QObject(box), box_(box) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Any mouse release over the label clicks the box, whatever the button or position; the event
    // is not consumed.
    if (event->type() == QEvent::MouseButtonRelease) box_->click();
    return QObject::eventFilter(watched, event);
  }

 private:
  QCheckBox* box_;
};

}  // namespace

QuorMessageSheet::QuorMessageSheet(MessageType type, const QString& text, const QString& informativeText,
                                   QWidget* parent, bool closable)
    : QDialog(parent), type_(type) {
  Q_UNUSED(closable);
  build(text, informativeText, MsgBoxCustomBtnText());
}

QuorMessageSheet::QuorMessageSheet(MessageType type, const QString& text, const MsgBoxCustomBtnText& buttons,
                                   QWidget* parent, bool closable)
    : QDialog(parent), type_(type) {
  Q_UNUSED(closable);
  build(text, QString(), buttons);
}

QuorMessageSheet::QuorMessageSheet(MessageType type, QWidget* parent, bool closable)
    : QDialog(parent), type_(type) {
  Q_UNUSED(closable);
  build(QString(), QString(), MsgBoxCustomBtnText());
}

QuorMessageSheet::~QuorMessageSheet() = default;

void QuorMessageSheet::build(const QString& text, const QString& informativeText,
                             const MsgBoxCustomBtnText& buttons) {
  setObjectName(QStringLiteral("QuorMessageSheet"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setModal(true);
  setAutoFillBackground(true);

  outer_ = new QVBoxLayout(this);
  outer_->setSpacing(0);
  auto* row = new QHBoxLayout;
  row->setSpacing(12);
  textColumn_ = new QVBoxLayout;
  textColumn_->setSpacing(0);
  title_ = new QLabel(text, this);
  title_->setObjectName(QStringLiteral("sheet_title"));
  title_->setWordWrap(true);
  body_ = new QLabel(informativeText, this);
  body_->setObjectName(QStringLiteral("sheet_text"));
  body_->setWordWrap(true);
  body_->setOpenExternalLinks(true);
  // The body shows only when it has text; setInformativeText keeps this rule.
  body_->setVisible(!informativeText.isEmpty());
  textColumn_->addWidget(title_);
  textColumn_->addWidget(body_);
  // Stretch 1 gives the text column the row's spare width, leaving an icon added later at its
  // natural size.
  row->addLayout(textColumn_, 1);
  outer_->addLayout(row);

  afterText_ = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
  outer_->addSpacerItem(afterText_);
  // A check box cannot wrap or show rich text: its text is a label beside it.
  doubleConfirmRow_ = new QWidget(this);
  auto* confirmRow = new QHBoxLayout(doubleConfirmRow_);
  confirmRow->setContentsMargins(0, 0, 0, 0);
  confirmRow->setSpacing(8);
  doubleConfirm_ = new QCheckBox(doubleConfirmRow_);
  doubleConfirmText_ = new QLabel(doubleConfirmRow_);
  doubleConfirmText_->setWordWrap(true);
  doubleConfirmText_->setTextFormat(Qt::RichText);
  // The buddy link lets test control find the box by the label's text.
  doubleConfirmText_->setBuddy(doubleConfirm_);
  doubleConfirmText_->installEventFilter(new TickOnClick(doubleConfirm_));
  confirmRow->addWidget(doubleConfirm_, 0, Qt::AlignTop);
  confirmRow->addWidget(doubleConfirmText_, 1);
  doubleConfirmRow_->setVisible(false);
  outer_->addWidget(doubleConfirmRow_);
  // 24 pixels above the buttons by default; setSpacing replaces it with the sum of its last two
  // arguments.
  aboveButtons_ = new QSpacerItem(0, 24, QSizePolicy::Minimum, QSizePolicy::Fixed);
  outer_->addSpacerItem(aboveButtons_);

  buttonBox_ = new QHBoxLayout;
  buttonBox_->addStretch(1);
  outer_->addLayout(buttonBox_);

  const QString cancelText = buttons.cancel.isEmpty() ? ComponentStrings::getInstance()->getString("cancel")
                                                      : buttons.cancel;
  const QString confirmText = buttons.confirm.isEmpty() ? ComponentStrings::getInstance()->getString("ok")
                                                        : buttons.confirm;
  if (type_ == Confirm) {
    // Cancel is added first, so it sits left of the confirm button.
    addButton(QMessageBox::Cancel, cancelText);
    QPushButton* apply = addButton(QMessageBox::Apply, confirmText);
    apply->setDefault(true);
    connect(doubleConfirm_, &QCheckBox::toggled, apply, [this, apply](bool on) {
      // Enabled when the box is ticked or the double-confirm row is hidden; visibility is taken
      // relative to the sheet, so this holds before the sheet is shown.
      apply->setEnabled(on || !doubleConfirm_->isVisibleTo(this));
    });
  } else {
    addButton(QMessageBox::Ok, confirmText)->setDefault(true);
  }
}

QPushButton* QuorMessageSheet::addButton(QMessageBox::StandardButton which, const QString& text) {
  auto* b = new QPushButton(text, this);
  b->setObjectName(which == QMessageBox::Cancel ? QStringLiteral("cancel_button") : QStringLiteral("confirm_button"));
  // Room around the text, so longer button texts do not touch the edges.
  b->setMinimumSize(std::max(100, b->fontMetrics().horizontalAdvance(text) + 32), 32);
  buttonBox_->addWidget(b);
  buttons_.append({which, b});
  // The standard button value passed to done is what exec returns.
  connect(b, &QPushButton::clicked, this, [this, which] { done(which); });
  return b;
}

void QuorMessageSheet::setText(const QString& text, const QString& style) {
  // title_ is a QPointer, so a label a caller removed and deleted reads as null here.
  if (!title_) return;
  title_->setText(text);
  // A null style leaves the current style alone, while an empty non-null one clears it.
  if (!style.isNull()) title_->setStyleSheet(style);
}

QString QuorMessageSheet::text() const { return title_ ? title_->text() : QString(); }

void QuorMessageSheet::setInformativeText(const QString& text, const QString& style) {
  if (!body_) return;
  body_->setText(text);
  body_->setVisible(!text.isEmpty());
  if (!style.isNull()) body_->setStyleSheet(style);
}

QString QuorMessageSheet::informativeText() const { return body_ ? body_->text() : QString(); }

void QuorMessageSheet::setIcon(const QPixmap& icon) {
  if (icon.isNull()) {
    delete icon_;
    icon_ = nullptr;
    return;
  }
  if (!icon_) {
    icon_ = new QLabel(this);
    // Beside the texts, after them, so the text column stays the row's first item.
    static_cast<QHBoxLayout*>(outer_->itemAt(0)->layout())->addWidget(icon_, 0, Qt::AlignTop);
  }
  icon_->setPixmap(icon);
}

void QuorMessageSheet::setWidth(int width) { setFixedWidth(width); }

void QuorMessageSheet::setSpacing(int afterTitle, int afterText, int afterCheckBox, int aboveButtons) {
  textColumn_->setSpacing(afterTitle);
  afterText_->changeSize(0, afterText, QSizePolicy::Minimum, QSizePolicy::Fixed);
  // The check box has no spacer of its own, so its gap and the gap above the buttons share one
  // spacer: 8 and 16 give 24 pixels.
  aboveButtons_->changeSize(0, afterCheckBox + aboveButtons, QSizePolicy::Minimum, QSizePolicy::Fixed);
  outer_->invalidate();
}

void QuorMessageSheet::setLayoutMargins(int left, int top, int right, int bottom) {
  outer_->setContentsMargins(left, top, right, bottom);
}

void QuorMessageSheet::setButtonBoxSpacing(int spacing) { buttonBox_->setSpacing(spacing); }

void QuorMessageSheet::setDoubleConfirmCheckBox(bool on, const QString& text) {
  doubleConfirmText_->setText(text);
  // Each call unticks the box and, on a Confirm sheet, leaves the confirm button disabled while
  // the row shows, until the toggled handler re-enables it on a tick.
  doubleConfirm_->setChecked(false);
  doubleConfirmRow_->setVisible(on);
  if (QPushButton* apply = button(QMessageBox::Apply)) apply->setEnabled(!on);
}

QPushButton* QuorMessageSheet::button(QMessageBox::StandardButton which) const {
  for (const auto& b : buttons_)
    if (b.first == which) return b.second;
  return nullptr;
}

namespace {

// The label texts of `layout` in order; a nested row is one line, its labels
// joined by a blank.
void collectLines(QLayout* layout, const QLabel* skip, QStringList& lines) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (auto* label = qobject_cast<QLabel*>(item->widget())) {
      if (label != skip && !label->text().isEmpty()) lines << label->text();
    } else if (QLayout* nested = item->layout()) {
      QStringList row;
      collectLines(nested, skip, row);
      // Example: a nested row with labels "Size" and "4 GB" becomes the single line "Size 4 GB".
      if (!row.isEmpty()) lines << row.join(' ');
    }
  }
}

}  // namespace

QString QuorMessageSheet::columnText() const {
  // Every label under the title: the body and whatever callers added.
  QStringList lines;
  collectLines(textColumn_, title_, lines);
  return lines.join('\n');
}

QStringList QuorMessageSheet::buttonTexts() const {
  QStringList texts;
  for (const auto& b : buttons_) texts << b.second->text();
  return texts;
}

int QuorMessageSheet::exec() {
  // showWarningMsg sets this property to "warning"; other sheets report as "sheet".
  const QString kind = property("quorkit_kind").toString();
  quorkit::testing::reportSheet(
      {kind.isEmpty() ? QStringLiteral("sheet") : kind, text(), columnText(), buttonTexts()});
  const QString answer = quorkit::testing::sheetAnswer();
  if (!answer.isEmpty()) {
    const int result = scriptedResult(answer, buttons_);
    // The scripted result is stored as done would store it, so result() reads it afterwards.
    setResult(result);
    // Nobody saw it, but whoever follows its visibility (the mask) must see it go.
    QEvent gone(QEvent::Hide);
    QCoreApplication::sendEvent(this, &gone);
    return result;
  }
  return QDialog::exec();
}

void QuorMessageSheet::quit() { done(0); }

void showWarningMsg(const QString& title, const QString& text, QWidget* parent, bool richText) {
  QuorMessageSheet sheet(QuorMessageSheet::Warning, title, text, parent);
  sheet.setProperty("quorkit_kind", QStringLiteral("warning"));
  if (richText) sheet.findChild<QLabel*>(QStringLiteral("sheet_text"))->setTextFormat(Qt::RichText);
  sheet.setWidth(480);
  sheet.setLayoutMargins(24, 24, 24, 16);
  // The mask hides and schedules its own deletion once the sheet hides or is destroyed, at the
  // latest when this stack sheet goes out of scope on return.
  if (parent) QuorMask::createMask(&sheet, parent->window(), QColor(0, 0, 0, 153));
  sheet.exec();
}
