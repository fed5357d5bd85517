#include "quorkit/sheet-test-hook.h"

#include <json/json.h>

#include <QFile>
#include <QMap>
#include <QMutex>

namespace quorkit {
namespace testing {
namespace {

struct HookState {
  QMutex mutex;
  bool answerSet = false;
  QString answer;
  QMap<int, SheetObserver> observers;
  int nextHandle = 1;
};

HookState& state() {
  static HookState s;
  return s;
}

}  // namespace

void setSheetAnswer(const QString& answer) {
  QMutexLocker lock(&state().mutex);
  state().answerSet = true;
  state().answer = answer;
}

QString sheetAnswer() {
  QMutexLocker lock(&state().mutex);
  if (!state().answerSet) return QString::fromLocal8Bit(qgetenv("QUORKIT_SHEET_ANSWER"));
  return state().answer;
}

int addSheetObserver(SheetObserver observer) {
  QMutexLocker lock(&state().mutex);
  const int handle = state().nextHandle++;
  state().observers.insert(handle, std::move(observer));
  return handle;
}

void removeSheetObserver(int handle) {
  QMutexLocker lock(&state().mutex);
  state().observers.remove(handle);
}

QString toJsonLine(const SheetRecord& record) {
  Json::Value line(Json::objectValue);
  line["kind"] = record.kind.toStdString();
  line["title"] = record.title.toStdString();
  line["text"] = record.text.toStdString();
  line["buttons"] = Json::Value(Json::arrayValue);
  for (const QString& b : record.buttons) line["buttons"].append(b.toStdString());
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  writer["emitUTF8"] = true;
  return QString::fromStdString(Json::writeString(writer, line));
}

void reportSheet(const SheetRecord& record) {
  QList<SheetObserver> observers;
  {
    QMutexLocker lock(&state().mutex);
    observers = state().observers.values();
  }
  for (const auto& o : observers) o(record);
  const QString path = QString::fromLocal8Bit(qgetenv("QUORKIT_SHEET_LOG"));
  if (path.isEmpty()) return;
  QFile file(path);
  if (file.open(QIODevice::Append | QIODevice::WriteOnly)) file.write((toJsonLine(record) + '\n').toUtf8());
}

}  // namespace testing
}  // namespace quorkit
