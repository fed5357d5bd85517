#include "quorkit/test-control.h"

#include <QAbstractButton>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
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

void click(const QString& text) {
  QList<QWidget*> roots;
  if (QWidget* modal = QApplication::activeModalWidget()) roots << modal;
  roots << QApplication::topLevelWidgets();
  for (QWidget* root : roots) {
    if (!root->isVisible()) continue;
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
      if (button->isVisible() && button->text() == text) {
        button->click();
        return;
      }
    }
  }
}

void dump(const QString& path) {
  QJsonArray windows;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || qobject_cast<QMenu*>(w)) continue;
    QJsonArray texts, buttons;
    for (QLabel* label : w->findChildren<QLabel*>())
      if (label->isVisible() && !label->text().isEmpty()) texts.append(label->text());
    for (QAbstractButton* button : w->findChildren<QAbstractButton*>())
      if (button->isVisible() && !button->text().isEmpty()) buttons.append(button->text());
    windows.append(QJsonObject{{QStringLiteral("class"), QString::fromLatin1(w->metaObject()->className())},
                               {QStringLiteral("title"), w->windowTitle()},
                               {QStringLiteral("texts"), texts},
                               {QStringLiteral("buttons"), buttons}});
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
    } else if (verb == QLatin1String("close")) {
      if (QWidget* w = mainWindow()) w->close();
    }
  });
  return true;
}

}  // namespace testing
}  // namespace quorkit
