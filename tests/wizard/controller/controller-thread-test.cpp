#include "controller/controller-thread.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QObject>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/support/qt-app.h"

namespace {

// Calls queued to an object of a worker thread while it serves a long call
// (as a cancel queued behind a status request): every one of them must still
// run although the stop is asked for before the long call ends.
TEST(ControllerThreadTest, CallsQueuedBeforeTheStopAllRun) {
  corvessa::testing::ensureCoreApp();
  QThread thread;
  QObject resident;
  resident.moveToThread(&thread);
  thread.start();

  QSemaphore entered;
  QSemaphore release;
  std::atomic<int> served{0};
  QMetaObject::invokeMethod(&resident, [&] {
    entered.release();
    release.acquire();
    ++served;
  }, Qt::QueuedConnection);
  entered.acquire();
  for (int i = 0; i < 3; ++i) QMetaObject::invokeMethod(&resident, [&] { ++served; }, Qt::QueuedConnection);

  // Ends the long call once the stop is (very likely) waiting; an early
  // release could only hide the fault, never fail a sound stop.
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    release.release();
  });
  Recovery::finishQueuedCallsAndStop(&thread, &resident);
  releaser.join();

  EXPECT_EQ(served.load(), 4);
  EXPECT_TRUE(thread.isFinished());
}

TEST(ControllerThreadTest, AThreadThatDoesNotRunIsLeftAlone) {
  QThread thread;
  QObject resident;
  Recovery::finishQueuedCallsAndStop(&thread, &resident);
  Recovery::finishQueuedCallsAndStop(nullptr, &resident);
  EXPECT_FALSE(thread.isRunning());
}

}  // namespace
