#include "quorvex/exception.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdarg>
#include <cstdlib>
#include <memory>

#include "quorvex/util.h"

namespace quorvex {
namespace reflection {

std::string GetTypeNameByTypeInfo(const std::type_info& info) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                              std::free);
  return (status == 0 && name) ? std::string(name.get()) : std::string(info.name());
}

}  // namespace reflection

namespace exception {

Exception::Exception() {
  _setBacktrace();
  updateWhat();
}

Exception::Exception(const char* format, ...) {
  va_list args;
  va_start(args, format);
  message_ = util::vsprintf(format, args);
  va_end(args);
  _setBacktrace();
  updateWhat();
}

Exception::Exception(int64_t code, const Json::Value& params, const std::string& message)
    : code_(code), params_(params), message_(message) {
  _setBacktrace();
  updateWhat();
}

void Exception::_setBacktrace() {
  void* frames[32];
  int n = backtrace(frames, 32);
  std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, n), std::free);
  backtrace_.clear();
  for (int i = 1; symbols && i < n; ++i) {
    backtrace_ += symbols.get()[i];
    backtrace_ += '\n';
  }
}

void Exception::updateWhat() { what_ = message_; }

}  // namespace exception
}  // namespace quorvex
