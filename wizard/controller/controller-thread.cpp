#include "controller/controller-thread.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace Recovery {

void finishQueuedCallsAndStop(QThread* thread, QObject* resident) {
  if (!thread || !resident || !thread->isRunning()) return;
  // Posted behind the calls already queued, so the loop serves those first.
  QMetaObject::invokeMethod(resident, [thread] { thread->quit(); }, Qt::QueuedConnection);
  thread->wait();
}

}  // namespace Recovery
