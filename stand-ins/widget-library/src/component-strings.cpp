/*
 * Process-wide table of kit strings behind a mutex: installStrings merges new entries over
 * existing ones, and getString falls back to "OK" and "Cancel" when a key is missing or empty.
 */
#include "quorkit/component-strings.h"

ComponentStrings* ComponentStrings::getInstance() {
  static ComponentStrings instance;
  return &instance;
}

void ComponentStrings::installStrings(const QMap<QString, QString>& strings) {
  QMutexLocker lock(&mutex_);
  for (auto it = strings.cbegin(); it != strings.cend(); ++it) strings_[it.key()] = it.value();
}

QString ComponentStrings::getString(const QString& key) const {
  QMutexLocker lock(&mutex_);
  auto it = strings_.constFind(key);
  // An installed empty text counts as missing, so "ok" still yields "OK".
  if (it != strings_.constEnd() && !it.value().isEmpty()) return it.value();
  if (key == QLatin1String("ok")) return QStringLiteral("OK");
  if (key == QLatin1String("cancel")) return QStringLiteral("Cancel");
  return QString();
}
