// Named style texts, read from style-sheet files.
//
// A file holds sections; a line "[key]" starts the section of that key and every
// following line up to the next such line is its style text. Lines before the
// first section and lines starting with "#" are ignored.
#pragma once

#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

// Process-wide; every call is thread-safe.
class StyleManager {
 public:
  static StyleManager* getInstance();

  // Reads every file in order (a later section of the same key wins). True when
  // every file could be read; a missing file is skipped and gives false.
  bool initialize(const QStringList& files);
  // The style text of `key`; `scaled` passes it through DPIinfo first. Empty
  // text for an unknown key.
  QString getStyleSheet(const QString& key, bool scaled = false) const;

 private:
  StyleManager() = default;
  mutable QMutex mutex_;
  QMap<QString, QString> styles_;
};

// StyleManager::getInstance()->getStyleSheet(key, scaled).
QString getStyleSheet(const QString& key, bool scaled = false);
