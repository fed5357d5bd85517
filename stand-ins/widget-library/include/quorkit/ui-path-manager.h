// Named folders of the wizard ("resource_path", "log_path", ...).
#pragma once

#include <QMap>
#include <QMutex>
#include <QString>

// Process-wide; every call is thread-safe.
class UIPathManager {
 public:
  static UIPathManager* getInstance();

  // Stores `path` under `key`, replacing what was there.
  void setPath(const QString& key, const QString& path);
  // The path stored under `key`, or an empty text.
  QString getPath(const QString& key) const;

 private:
  UIPathManager() = default;
  mutable QMutex mutex_;
  QMap<QString, QString> paths_;
};
