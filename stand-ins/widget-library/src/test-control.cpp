#include "quorkit/test-control.h"

#include <QAbstractButton>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

namespace quorkit {
namespace testing {

namespace {

constexpr const char* kPrefix = "quorkit-test:";

QWidget* mainWindow() {
  QWidget* best = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || qobject_cast<QDialog*>(w) || qobject_cast<QMenu*>(w)) continue;
    if (!best || w->width() * w->height() > best->width() * best->height()) best = w;
  }
  return best;
}

void grab(const QString& path) {
  QWidget* base = mainWindow();
  if (!base) base = QApplication::activeModalWidget();  // a sheet with no window under it
  if (!base) return;
  QPixmap shot = base->grab();
  QPainter painter(&shot);
  const QPoint origin = base->mapToGlobal(QPoint(0, 0));
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == base || !w->isVisible() || qobject_cast<QMenu*>(w)) continue;
    painter.drawPixmap(w->mapToGlobal(QPoint(0, 0)) - origin, w->grab());
  }
  painter.end();
  const QString part = path + QStringLiteral(".part");
  if (!shot.save(part, "PNG")) return;
  QFile::remove(path);
  QFile::rename(part, path);
}

QList<QWidget*> searchRoots() {
  QList<QWidget*> roots;
  if (QWidget* modal = QApplication::activeModalWidget()) roots << modal;
  roots << QApplication::topLevelWidgets();
  return roots;
}

// A text as read: rich-text markup left out.
QString plainText(QString text) { return text.remove(QRegularExpression(QStringLiteral("<[^>]*>"))); }

// The visible button whose text is `text`, or whose label (a label with the
// button as its buddy) reads `text`.
QAbstractButton* buttonNamed(QWidget* root, const QString& text) {
  for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
    if (button->isVisible() && button->text() == text) return button;
  for (QLabel* label : root->findChildren<QLabel*>()) {
    auto* button = qobject_cast<QAbstractButton*>(label->buddy());
    if (button && button->isVisible() && plainText(label->text()) == text) return button;
  }
  return nullptr;
}

void click(const QString& text) {
  for (QWidget* root : searchRoots()) {
    if (!root->isVisible()) continue;
    if (QAbstractButton* button = buttonNamed(root, text)) {
      button->click();
      return;
    }
  }
}

void type(const QString& argument) {
  const QString name = argument.section(' ', 0, 0);
  const QString text = argument.section(' ', 1);
  for (QWidget* root : searchRoots()) {
    if (!root->isVisible()) continue;
    for (QLineEdit* edit : root->findChildren<QLineEdit*>(name)) {
      if (edit->isVisible()) {
        edit->setText(text);
        return;
      }
    }
  }
}

void press(const QString& text) {
  for (QWidget* root : searchRoots()) {
    if (!root->isVisible()) continue;
    for (QLabel* label : root->findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text() != text) continue;
      const QPointF local(label->width() / 2.0, label->height() / 2.0);
      const QPointF global = label->mapToGlobal(local);
      QMouseEvent down(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(label, &down);
      QMouseEvent up(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(label, &up);
      return;
    }
  }
}

// The visible labels reading `text`, the modal sheet's first.
QList<QLabel*> labelsReading(const QString& text) {
  QList<QLabel*> out;
  for (QWidget* root : searchRoots()) {
    if (!root->isVisible()) continue;
    for (QLabel* label : root->findChildren<QLabel*>())
      if (label->isVisible() && plainText(label->text()) == text) out << label;
  }
  return out;
}

// Clicks the check box without text in the row of the label reading `text`.
void tick(const QString& text) {
  for (QLabel* label : labelsReading(text)) {
    if (!label->parentWidget()) continue;
    for (QAbstractButton* box : label->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
      if (box->isCheckable() && box->text().isEmpty() && box->isEnabled()) {
        box->click();
        return;
      }
    }
  }
}

// "ROW|ACTION": triggers the enabled action ACTION of a menu button in the row
// of the label reading ROW.
void menu(const QString& argument) {
  const QString row = argument.section(QLatin1Char('|'), 0, 0);
  const QString action = argument.section(QLatin1Char('|'), 1);
  for (QLabel* label : labelsReading(row)) {
    if (!label->parentWidget()) continue;
    for (QToolButton* button : label->parentWidget()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
      if (!button->menu()) continue;
      for (QAction* candidate : button->menu()->actions()) {
        if (candidate->isEnabled() && candidate->text() == action) {
          candidate->trigger();
          return;
        }
      }
    }
  }
}

void key(const QString& name) {
  const int code = name == QLatin1String("Return")  ? Qt::Key_Return
                   : name == QLatin1String("Enter") ? Qt::Key_Enter
                   : name == QLatin1String("Escape") ? Qt::Key_Escape
                                                     : 0;
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : mainWindow();
  if (!code || !target) return;
  QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier);
  QApplication::sendEvent(target, &down);
}

// The non-empty `role` texts of every item below `parent`, row by row.
void itemTexts(const QAbstractItemModel* model, const QModelIndex& parent, int role, QJsonArray& out) {
  for (int row = 0; row < model->rowCount(parent); ++row) {
    for (int column = 0; column < model->columnCount(parent); ++column) {
      const QModelIndex index = model->index(row, column, parent);
      const QString text = model->data(index, role).toString();
      if (!text.isEmpty()) out.append(text);
      if (column == 0) itemTexts(model, index, role, out);
    }
  }
}

void dump(const QString& path) {
  QJsonArray windows;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || qobject_cast<QMenu*>(w)) continue;
    QJsonArray texts, buttons, checked, disabled, tooltips;
    for (QLabel* label : w->findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty()) continue;
      texts.append(label->text());
      if (!label->isEnabled()) disabled.append(label->text());
    }
    for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
      if (!button->isVisible() || button->text().isEmpty()) continue;
      buttons.append(button->text());
      if (button->isChecked()) checked.append(button->text());
      if (!button->isEnabled()) disabled.append(button->text());
    }
    for (QWidget* child : w->findChildren<QWidget*>())
      if (child->isVisible() && !child->toolTip().isEmpty()) tooltips.append(child->toolTip());
    QJsonArray items;
    for (QAbstractItemView* view : w->findChildren<QAbstractItemView*>()) {
      if (!view->isVisible() || !view->model()) continue;
      itemTexts(view->model(), QModelIndex(), Qt::ToolTipRole, tooltips);
      itemTexts(view->model(), QModelIndex(), Qt::DisplayRole, items);
    }
    windows.append(QJsonObject{{QStringLiteral("class"), QString::fromLatin1(w->metaObject()->className())},
                               {QStringLiteral("title"), w->windowTitle()},
                               {QStringLiteral("texts"), texts},
                               {QStringLiteral("buttons"), buttons},
                               {QStringLiteral("checked"), checked},
                               {QStringLiteral("disabled"), disabled},
                               {QStringLiteral("tooltips"), tooltips},
                               {QStringLiteral("items"), items}});
  }
  QFile file(path + QStringLiteral(".part"));
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(QJsonDocument(QJsonObject{{QStringLiteral("windows"), windows}}).toJson(QJsonDocument::Compact));
  file.close();
  QFile::remove(path);
  file.rename(path);
}

}  // namespace

bool handleControlMessage(const QString& message) {
  if (qgetenv("QUORKIT_TEST_CONTROL") != "1" || !message.startsWith(QLatin1String(kPrefix))) return false;
  const QString command = message.mid(int(qstrlen(kPrefix)));
  const QString verb = command.section(' ', 0, 0);
  const QString argument = command.section(' ', 1);
  // Queued: a click may open a sheet whose nested loop must not run inside
  // the socket handler.
  QTimer::singleShot(0, qApp, [verb, argument] {
    if (verb == QLatin1String("grab")) {
      grab(argument);
    } else if (verb == QLatin1String("click")) {
      click(argument);
    } else if (verb == QLatin1String("dump")) {
      dump(argument);
    } else if (verb == QLatin1String("type")) {
      type(argument);
    } else if (verb == QLatin1String("press")) {
      press(argument);
    } else if (verb == QLatin1String("tick")) {
      tick(argument);
    } else if (verb == QLatin1String("menu")) {
      menu(argument);
    } else if (verb == QLatin1String("key")) {
      key(argument);
    } else if (verb == QLatin1String("close")) {
      if (QWidget* w = mainWindow()) w->close();
    }
  });
  return true;
}

}  // namespace testing
}  // namespace quorkit
