// The test whether a caught exception is exactly of one kind.
#pragma once

#include "quorvex/exception.h"

namespace Nimbra {

// True when `e` is of kind `Kind` itself, compared by qualified name: a kind
// derived from `Kind` does not count (a catch clause would catch it, this test
// does not). Any thread.
template <typename Kind>
bool isExceptionKind(const ::quorvex::exception::Exception& e) {
  return e.getExceptionName() == Kind::_ExceptionName;
}

// True when `e` is exactly one of `Kinds`, tried in order.
template <typename... Kinds>
bool isAnyExceptionKind(const ::quorvex::exception::Exception& e) {
  return (isExceptionKind<Kinds>(e) || ...);
}

}  // namespace Nimbra
