// Ending the controller's thread without losing what the pages already asked
// of it.
#pragma once

class QObject;
class QThread;

namespace Recovery {

// Lets `thread` finish every call already queued to `resident` (an object
// living in `thread`), then ends its event loop and waits for it. A plain
// QThread::quit() would drop the queued calls, so a "restore_cancel" asked for
// just before the user quits would never reach the service and the restore
// would run on. Call from another thread than `thread`; null or not running:
// nothing happens.
void finishQueuedCallsAndStop(QThread* thread, QObject* resident);

}  // namespace Recovery
