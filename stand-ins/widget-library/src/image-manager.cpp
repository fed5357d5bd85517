/*
 * Loads named pictures from the images folder under "resource_path" and caches each result, a null
 * pixmap included, until initialize clears the cache.
 */
#include "quorkit/image-manager.h"

#include <QFileInfo>

#include "quorkit/ui-path-manager.h"

ImageManager* ImageManager::getInstance() {
  static ImageManager instance;
  return &instance;
}

void ImageManager::initialize(int scale) {
  QMutexLocker lock(&mutex_);
  scale_ = scale;
  cache_.clear();
}

QString ImageManager::getImageFolder() const {
  return UIPathManager::getInstance()->getPath(QStringLiteral("resource_path")) + QStringLiteral("/images");
}

QPixmap ImageManager::image(const QString& name) {
  {
    QMutexLocker lock(&mutex_);
    auto it = cache_.constFind(name);
    if (it != cache_.constEnd()) return it.value();
  }
  // The lock is not held while the file loads, so two threads asking for the same uncached name
  // may both load it, and the later insert replaces the earlier one.
  QPixmap pixmap;
  const QString base = getImageFolder() + '/' + name;
  // PNG is tried first; SVG only when no loadable PNG exists.
  for (const char* ext : {".png", ".svg"}) {
    const QString path = base + QLatin1String(ext);
    if (QFileInfo::exists(path) && pixmap.load(path)) break;
  }
  QMutexLocker lock(&mutex_);
  cache_.insert(name, pixmap);
  return pixmap;
}

QPixmap getGlobalImage(const QString& name, int) { return ImageManager::getInstance()->image(name); }
