#include "pipeline/pipeline-manager.h"

#include <chrono>
#include <exception>
#include <sstream>
#include <string>
#include <thread>

#include "log/log.h"
#include "pipeline/pipeline-worker.h"

namespace {

void keepObject(void*) {}

std::string describe(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception of unknown type";
  }
}

}  // namespace

PipelineManager::PipelineManager()
    : m_processing_object_max(-1), m_processing_object_count(0), m_abort(false), m_error(false), m_cancel(false) {}

PipelineManager::~PipelineManager() {
  if (m_process_future.valid()) {
    if (!isFinished()) setAbort();
    m_process_future.wait();
  }
  std::list<std::shared_ptr<void>> objects;
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    objects.swap(m_objects);
    m_object_index.clear();
    m_processing_object_count = 0;
  }
  while (!objects.empty()) objects.pop_front();
}

void PipelineManager::pushWorker(PipelineWorker* worker) {
  std::lock_guard<std::mutex> guard(m_mutex);
  m_workers.push_back(worker);
}

void PipelineManager::setProcessingObjectMax(int max) {
  std::lock_guard<std::mutex> guard(m_mutex);
  m_processing_object_max = max;
}

void PipelineManager::process() {
  m_process_future = std::async(std::launch::async, [this] { startWorkers(); });
}

void PipelineManager::startWorkers() {
  for (size_t i = 0; i < m_workers.size(); ++i) {
    PipelineWorker* worker = m_workers[i];
    worker->m_manager = this;
    if (i != 0) worker->m_previous_worker = m_workers[i - 1];
    if (i + 1 != m_workers.size()) worker->m_next_worker = m_workers[i + 1];
  }
  for (PipelineWorker* worker : m_workers)
    worker->m_run_future = std::async(std::launch::async, [this, worker] { runStage(worker); });

  do {
    std::this_thread::sleep_for(std::chrono::microseconds(100000));
    printStatus();
    if (m_abort.load() || m_error.load()) {
      m_condition.notify_all();
      for (PipelineWorker* worker : m_workers) worker->m_input_queue.notify();
    }
  } while (!areAllThreadsDone());
}

void PipelineManager::runStage(PipelineWorker* worker) {
  std::exception_ptr failure;
  try {
    worker->run();
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) return;
  // A stage that died must not look like one that finished its work.
  LOG_ERROR("pipeline", "stage %p ended by an exception: %s\n", static_cast<const void*>(worker),
            describe(failure).c_str());
  worker->m_failed.store(true);
  try {
    worker->runFailed(failure);
  } catch (...) {
    LOG_ERROR("pipeline", "stage %p failed to report its failure: %s\n", static_cast<const void*>(worker),
              describe(std::current_exception()).c_str());
  }
  // The stage before it would otherwise wait for ever for budget the dead
  // stage will never give back.
  setError();
  m_condition.notify_all();
}

bool PipelineManager::requestNewObject(void* object, FreeFunction free) {
  if (object == nullptr) {
    LOG_ERROR("pipeline", "request a null object\n");
    return false;
  }
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
      if (m_processing_object_max == -1 || m_processing_object_count < m_processing_object_max) {
        ++m_processing_object_count;
        auto& entries = m_object_index[object];
        // A second registration must not become a second owner: share the first.
        std::shared_ptr<void> owner =
            entries.empty() ? std::shared_ptr<void>(object, free ? free : keepObject) : *entries.front();
        entries.push_back(m_objects.insert(m_objects.end(), std::move(owner)));
        return true;
      }
      // Nobody may be left to wake a wait that starts after the run stopped.
      if (m_abort.load() || m_error.load()) break;
      m_condition.wait(lock);
      if (m_abort.load() || m_error.load()) break;
    }
  }
  // Refused: the caller has nowhere to send it, so it is released here.
  if (free != nullptr) free(object);
  return false;
}

void PipelineManager::freeObject(void* object) {
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    auto found = m_object_index.find(object);
    if (found == m_object_index.end()) {
      // Counting it would let more objects than the limit into flight.
      LOG_ERROR("pipeline", "free an unregistered object %p\n", object);
      return;
    }
    auto entry = found->second.front();
    found->second.pop_front();
    if (found->second.empty()) m_object_index.erase(found);
    // Released here, under the mutex, so that no new object is admitted
    // before this one's memory is gone.
    m_objects.erase(entry);
    --m_processing_object_count;
  }
  m_condition.notify_one();
}

int PipelineManager::getProcessingObjectCount() {
  std::lock_guard<std::mutex> guard(m_mutex);
  return m_processing_object_count;
}

void PipelineManager::printStatus() {
  int max;
  int count;
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    max = m_processing_object_max;
    count = m_processing_object_count;
  }
  std::ostringstream status;
  status << "m_processing_object_max:   " << max << "\n";
  status << "m_processing_object_count: " << count << "\n";
  status << "m_workers: \n";
  for (PipelineWorker* worker : m_workers)
    status << "\t" << static_cast<const void*>(worker) << ": " << worker->m_input_queue.size() << "\n";
  LOG_DEBUG("pipeline", "\n%s\n", status.str().c_str());
}

bool PipelineManager::areAllThreadsDone() {
  for (PipelineWorker* worker : m_workers) {
    if (!worker->isThreadDone()) return false;
    if (worker->m_next_worker != nullptr) {
      worker->m_next_worker->m_input_queue.abort();
      worker->m_next_worker->m_input_queue.notify();
    }
  }
  return true;
}

void PipelineManager::setAbort() {
  m_abort.store(true);
  for (PipelineWorker* worker : m_workers) worker->m_input_queue.abort();
  // Taken once after the store, so a waiter has either seen the flag or is
  // waiting when the notification comes.
  { std::lock_guard<std::mutex> guard(m_abort_mutex); }
  m_abort_condition.notify_all();
}

bool PipelineManager::waitForAbort(std::chrono::microseconds timeout) {
  std::unique_lock<std::mutex> lock(m_abort_mutex);
  return m_abort_condition.wait_for(lock, timeout, [this] { return m_abort.load(); });
}

void PipelineManager::setError() { m_error.store(true); }

void PipelineManager::setCancel() { m_cancel.store(true); }

bool PipelineManager::isFinished() {
  if (!m_process_future.valid()) return false;
  return m_process_future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
