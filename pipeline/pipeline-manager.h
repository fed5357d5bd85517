// Runs a fixed chain of stages, keeps a budget on the objects in flight, owns
// every object while it travels and supervises the run until all stages end.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

class PipelineWorker;

// One manager serves one run: its flags and its stages' queue aborts are never
// cleared. Not copyable.
//
// Owner's calling order: pushWorker() each stage in pipeline order,
// setProcessingObjectMax(), process(), poll isFinished() and call setAbort()
// when the run is to end; once isFinished() is true, destroy the stages and
// the manager. The stages are not owned; registered objects are.
//
// Threads: the owner's, the process task (startWorkers()) and one per stage.
// Flag operations are callable from any thread and never wait (setAbort()
// only takes a mutex no caller holds for long, to wake waitForAbort()); the
// others are thread-safe unless their comment says otherwise.
class PipelineManager {
 public:
  // Releases a registered object; must not call back into the manager.
  using FreeFunction = void (*)(void*);

  // No stages, no limit (-1), no flags raised.
  PipelineManager();
  // Frees, in registration order, every object still registered (also those
  // still sitting in queues). A run that has not finished is aborted and
  // waited for first, so no stage can touch a freed object.
  ~PipelineManager();

  PipelineManager(const PipelineManager&) = delete;
  PipelineManager& operator=(const PipelineManager&) = delete;

  // Appends a stage. Owner's thread, before process() only.
  void pushWorker(PipelineWorker* worker);

  // Sets the in-flight limit; -1 (the default) means no limit.
  void setProcessingObjectMax(int max);

  // Starts startWorkers() on a task of its own and returns. Call once.
  void process();

  // Links and starts the stages, then supervises them every 100 ms until all
  // have ended, draining them front to back. Runs on the task of process().
  void startWorkers();

  // Registers `object`, to be released with `free` (null: never released by
  // the manager), waiting while the in-flight limit is used up. Returns true
  // when registered: the manager now owns the object, and the caller may hand
  // it on. Returns false when refused because the run was aborted or failed
  // (isAbort()/isError()): the object has already been released with `free`
  // and must not be touched or handed on. A null object is refused. An object
  // registered again shares its first registration's ownership: it takes one
  // more unit of the budget and is released once, when its last entry goes.
  [[nodiscard]] bool requestNewObject(void* object, FreeFunction free);

  // Takes back one registration of `object` (the first one) and releases the
  // object unless another registration still holds it, then wakes one caller
  // of requestNewObject(). An object that is not registered (null included)
  // is logged and changes nothing.
  void freeObject(void* object);

  // The objects in flight: registrations not yet taken back.
  int getProcessingObjectCount();

  // Writes the limit, the in-flight count and each stage's queue size to the
  // debug log.
  void printStatus();

  // True when every stage has ended; aborts and wakes the queue of each stage
  // whose predecessor has ended, which drains the pipeline front to back.
  // Process task only.
  bool areAllThreadsDone();

  // Raises the abort flag and aborts every stage's queue; the supervision
  // wakes the waiters within 100 ms. Stages stop without draining.
  void setAbort();
  bool isAbort() const { return m_abort.load(); }
  // Waits at most `timeout` for the abort flag, so that a stage pacing
  // itself with pauses stops at once; true when it is raised. Thread-safe.
  bool waitForAbort(std::chrono::microseconds timeout);
  // Raises the error flag: waits in requestNewObject() end refused, but no
  // queue is aborted and no stage is stopped by it. Also raised when a stage's
  // body ends by an exception (PipelineWorker::run()).
  void setError();
  bool isError() const { return m_error.load(); }
  // Only recorded, for stages to read.
  void setCancel();
  bool isCancel() const { return m_cancel.load(); }

  // True once the task of process() has ended; false before process().
  // Owner's thread.
  bool isFinished();

 protected:
  // Runs one stage's body on its thread and turns an exception that escapes
  // it into that stage's failure.
  void runStage(PipelineWorker* worker);

  std::mutex m_mutex;                        // guards the list, limit, count and objects
  std::future<void> m_process_future;
  std::vector<PipelineWorker*> m_workers;    // pipeline order; complete before process()
  int m_processing_object_max;
  int m_processing_object_count;             // registrations not yet taken back
  std::condition_variable m_condition;       // wakes callers of requestNewObject()
  std::atomic<bool> m_abort;
  std::mutex m_abort_mutex;                  // pairs with m_abort_condition only
  std::condition_variable m_abort_condition;  // wakes callers of waitForAbort()
  std::atomic<bool> m_error;
  std::atomic<bool> m_cancel;
  std::list<std::shared_ptr<void>> m_objects;  // registration order
  // Where each object's registrations sit in m_objects, oldest first.
  std::unordered_map<void*, std::deque<std::list<std::shared_ptr<void>>::iterator>> m_object_index;
};
