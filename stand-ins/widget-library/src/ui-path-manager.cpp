#include "quorkit/ui-path-manager.h"

UIPathManager* UIPathManager::getInstance() {
  static UIPathManager instance;
  return &instance;
}

void UIPathManager::setPath(const QString& key, const QString& path) {
  QMutexLocker lock(&mutex_);
  paths_[key] = path;
}

QString UIPathManager::getPath(const QString& key) const {
  QMutexLocker lock(&mutex_);
  return paths_.value(key);
}
