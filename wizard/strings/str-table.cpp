/*
 * Keeps the key and text arrays, which InitStrTable() copies from kEntries, and looks texts up by
 * id or by key.
 */
#include "strings/str-table.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstring>
#include <strings.h>

namespace StrTable {

const char* ktab[kCount];
const char* stab[kCount];

void InitStrTable() {
  for (int id = 0; id < kCount; ++id) {
    ktab[id] = kEntries[id].key;
    stab[id] = kEntries[id].text;
  }
}

QString LoadStr(int id) {
  // Before InitStrTable every entry is null, so every id gives an empty text.
  if (id < 0 || id >= kCount || !stab[id]) return QString();
  QString text = QCoreApplication::translate("global", stab[id], nullptr, -1);
  // The escapes are expanded after translation, so translated texts are treated the same way.
  text.replace(QLatin1String("\\n"), QLatin1String("\n"));
  text.replace(QLatin1String("\\t"), QLatin1String("\t"));
  return text;
}

int LookupStrID(const QString& key) {
  const QByteArray local = key.toLocal8Bit();
  if (local.isEmpty()) return -1;
  for (int id = 0; id < kCount; ++id)
    if (ktab[id] && strcasecmp(ktab[id], local.constData()) == 0) return id;
  return -1;
}

}  // namespace StrTable

bool registerTranslationResource() {
  Q_INIT_RESOURCE(texts);
  return true;
}
