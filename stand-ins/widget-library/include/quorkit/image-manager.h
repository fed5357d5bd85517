// The wizard's named pictures, read from the images folder of "resource_path".
#pragma once

#include <QMap>
#include <QMutex>
#include <QPixmap>
#include <QString>

// Process-wide; every call is thread-safe, though pixmaps are for the GUI thread.
class ImageManager {
 public:
  static ImageManager* getInstance();

  // Remembers the scale (1 for plain pictures) and forgets cached pictures.
  void initialize(int scale);
  // UIPathManager's "resource_path" + "/images".
  QString getImageFolder() const;
  // The picture `name` + ".png" (or ".svg") of the images folder; a null
  // pixmap when there is none. Cached per name.
  QPixmap image(const QString& name);

 private:
  ImageManager() = default;
  mutable QMutex mutex_;
  int scale_ = 1;
  QMap<QString, QPixmap> cache_;
};

// ImageManager::getInstance()->image(name); `state` is reserved (0).
QPixmap getGlobalImage(const QString& name, int state = 0);
