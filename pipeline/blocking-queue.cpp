/*
 * Guards a deque of pointers with one mutex and one condition variable, shared by push(),
 * notify(), pop() and wait(). m_waiters is kept under that mutex and counts threads inside a wait,
 * so a caller can tell whether a notification reaches anyone.
 */
#include "pipeline/blocking-queue.h"

#include <chrono>

BlockingQueue::BlockingQueue() : m_abort(false) {}

void BlockingQueue::push(void* object) {
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_list.push_back(object);
  }
  m_condition.notify_one();
}

void* BlockingQueue::pop(int seconds) {
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    if (!m_list.empty()) {
      void* object = m_list.front();
      m_list.pop_front();
      return object;
    }
    ++m_waiters;
    // With 0, or any negative value other than -1, no wait happens, so an empty queue yields null
    // at once.
    if (seconds == -1)
      m_condition.wait(lock);
    else if (seconds > 0)
      m_condition.wait_for(lock, std::chrono::seconds(seconds));
    --m_waiters;
    // One wait per call: the caller's loop decides whether to ask again.
    if (m_list.empty() || m_abort.load()) return nullptr;
  }
}

unsigned long BlockingQueue::size() {
  std::lock_guard<std::mutex> guard(m_mutex);
  return m_list.size();
}

void BlockingQueue::abort() { m_abort.store(true); }

void BlockingQueue::wait() {
  std::unique_lock<std::mutex> lock(m_mutex);
  ++m_waiters;
  m_condition.wait(lock);
  --m_waiters;
}

unsigned long BlockingQueue::waiters() {
  std::lock_guard<std::mutex> guard(m_mutex);
  return m_waiters;
}

void BlockingQueue::notify() { m_condition.notify_all(); }
