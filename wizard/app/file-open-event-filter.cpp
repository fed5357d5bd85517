/*
 * Forwards the platform's file-open events as signals: an address as urlOpened, else a non-empty
 * file name as fileOpened, returning false so delivery continues.
 */
#include "app/file-open-event-filter.h"

#include <QFileOpenEvent>

FileOpenEventFilter::FileOpenEventFilter(QObject* parent) : QObject(parent) {}

bool FileOpenEventFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FileOpen) return QObject::eventFilter(watched, event);
  const auto* open = static_cast<QFileOpenEvent*>(event);
  if (open->url().isEmpty()) {
    if (!open->file().isEmpty()) emit fileOpened(open->file());
    return false;
  }
  emit urlOpened(open->url().toString());
  return false;
}
