// One stage of a pipeline: a body that runs on a thread of its own, takes
// objects from its input queue and hands them on.
#pragma once

#include <atomic>
#include <exception>
#include <future>

#include "pipeline/blocking-queue.h"

class PipelineManager;

// Abstract; not copyable. The manager links and starts the stage; the stage
// object belongs to whoever built it and must outlive the manager's run.
//
// A stage body with an input loops while the manager's isAbort() and
// noMoreIncomingObject() are false, pops its queue with a wait (a null result
// means "try again"), works on the object and calls handoverObject(). The first
// stage loops while isAbort() is false, makes an object, registers it with
// requestNewObject() and hands it over only when that returned true.
class PipelineWorker {
 public:
  // Not started, not linked, with a fresh input queue.
  PipelineWorker();
  // Waits for a started body to return.
  virtual ~PipelineWorker();

  PipelineWorker(const PipelineWorker&) = delete;
  PipelineWorker& operator=(const PipelineWorker&) = delete;

  // The stage body, run on the stage's own thread. An exception that escapes
  // it ends the stage as a failure: it is logged, the stage counts as failed,
  // runFailed() is called with it and the manager's error flag is raised (so
  // the first stage's registrations are refused and the rest drains); it is
  // not raised again.
  virtual void run() = 0;

  // True once run() ended by an exception. Thread-safe.
  bool hasFailed() const { return m_failed.load(); }

  // Passes the object to the next stage's queue or, from the last stage, back
  // to the manager, which frees it. A null object is logged and passed on all
  // the same. Call from the stage's own thread.
  void handoverObject(void* object);

  // True when no object can arrive any more: this is the first stage, or the
  // previous stage has ended and this stage's queue is empty. Thread-safe once
  // the stage is started.
  bool noMoreIncomingObject();

  // True when the body has returned (a zero wait on its future); true too for
  // a stage that was never started, since nothing runs it.
  bool isThreadDone();

 protected:
  friend class PipelineManager;

  // Called on the stage's thread, before the stage counts as ended, with the
  // exception that ended run(); lets a stage report its failure where its
  // owner looks. The default does nothing. What it throws is logged and
  // dropped.
  virtual void runFailed(std::exception_ptr failure);

  std::future<void> m_run_future;      // empty until the manager starts the stage
  PipelineManager* m_manager;          // not owned
  PipelineWorker* m_previous_worker;   // null for the first stage
  PipelineWorker* m_next_worker;       // null for the last stage
  BlockingQueue m_input_queue;
  std::atomic<bool> m_failed{false};
};
