// Runs one fuzz input on a thread of a chosen stack size, so that work whose
// depth grows with the input shows as a stack overflow on short inputs.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Calls `body` with the input as text on a new thread of `stackBytes` and
// waits for it.
inline void onSmallStack(size_t stackBytes, void (*body)(const std::string&), const uint8_t* data, size_t size) {
  struct Job {
    void (*body)(const std::string&);
    std::string text;
  } job{body, std::string(reinterpret_cast<const char*>(data), size)};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, stackBytes);
  pthread_t thread;
  auto run = [](void* argument) -> void* {
    const Job* given = static_cast<const Job*>(argument);
    given->body(given->text);
    return nullptr;
  };
  if (pthread_create(&thread, &attributes, run, &job) == 0) pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

}  // namespace fuzz
