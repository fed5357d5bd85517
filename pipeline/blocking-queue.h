// First-in-first-out queue of untyped objects between two pipeline stages.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

// Holds plain pointers and never owns them: destroying the queue drops the
// pointers without freeing the objects. Every operation is thread-safe. Not
// copyable. Once aborted, a queue stays aborted.
class BlockingQueue {
 public:
  // Empty and not aborted.
  BlockingQueue();
  // Drops the queued pointers; frees none of the objects.
  ~BlockingQueue() = default;

  BlockingQueue(const BlockingQueue&) = delete;
  BlockingQueue& operator=(const BlockingQueue&) = delete;

  // Appends the object at the back and wakes one waiter. A null pointer is
  // queued like any other and later popped as "nothing".
  void push(void* object);

  // Returns the front object at once when there is one, even on an aborted
  // queue. Otherwise waits once: without limit for -1, at most `seconds`
  // seconds for a positive value, not at all for 0 or another negative
  // value; then returns null when the queue is still empty or has been
  // aborted (an object that arrived meanwhile stays queued for the next call).
  void* pop(int seconds);

  // Number of queued objects.
  unsigned long size();

  // Marks the queue aborted; wakes nobody by itself (see notify()).
  void abort();

  // Waits for one notification, with no condition; spurious wake-ups return
  // too.
  void wait();

  // Wakes every waiter of pop() and wait().
  void notify();

  // Number of threads waiting in pop() or wait() at this moment, so that a
  // caller can tell that a wake-up reaches a waiter.
  unsigned long waiters();

 private:
  std::atomic<bool> m_abort;
  std::mutex m_mutex;
  std::condition_variable m_condition;
  std::deque<void*> m_list;
  unsigned long m_waiters = 0;  // guarded by m_mutex
};
