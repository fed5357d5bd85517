#include "quorkit/style-manager.h"

#include <QFile>
#include <QTextStream>

#include "quorkit/dpi-info.h"

StyleManager* StyleManager::getInstance() {
  static StyleManager instance;
  return &instance;
}

bool StyleManager::initialize(const QStringList& files) {
  bool all = true;
  QMap<QString, QString> read;
  for (const QString& name : files) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
      all = false;
      continue;
    }
    QTextStream in(&file);
    QString key;
    QString body;
    auto flush = [&] {
      if (!key.isEmpty()) read[key] = body.trimmed();
    };
    while (!in.atEnd()) {
      const QString line = in.readLine();
      const QString trimmed = line.trimmed();
      if (trimmed.startsWith('#')) continue;
      if (trimmed.size() > 2 && trimmed.startsWith('[') && trimmed.endsWith(']')) {
        flush();
        key = trimmed.mid(1, trimmed.size() - 2);
        body.clear();
      } else if (!key.isEmpty()) {
        body += line + '\n';
      }
    }
    flush();
  }
  QMutexLocker lock(&mutex_);
  for (auto it = read.cbegin(); it != read.cend(); ++it) styles_[it.key()] = it.value();
  return all;
}

QString StyleManager::getStyleSheet(const QString& key, bool scaled) const {
  QString style;
  {
    QMutexLocker lock(&mutex_);
    style = styles_.value(key);
  }
  return scaled ? DPIinfo::getScaledStyleSheet(style) : style;
}

QString getStyleSheet(const QString& key, bool scaled) { return StyleManager::getInstance()->getStyleSheet(key, scaled); }
