/*
 * Runs the stored release action once from the destructor, skipping an empty action and never
 * letting an exception escape it.
 */
#include "credential/ssl-util/scoped-guard.h"

#include <exception>
#include <utility>

#include "log/log.h"

ScopedGuard::ScopedGuard(std::function<void()> release) : release_(std::move(release)) {}

ScopedGuard::~ScopedGuard() {
  if (!release_) return;
  try {
    release_();
  } catch (const std::exception& e) {
    LOG_ERROR("default_component", "ScopedGuard throw in destructor, might leak resources: %s", e.what());
  } catch (...) {
    std::terminate();
  }
}
