/*
 * Implements type-name reflection and backtrace capture for the exception root. It defines
 * _ExceptionName for every kind by expanding the same kind lists again with
 * QUORVEX_EXCEPTION_KIND_NAME. Each expansion sits inside its matching namespace.
 */
#include "quorvex/exception.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "quorvex/dedup-exception.h"
#include "quorvex/server-exception.h"

namespace quorvex {
namespace reflection {

std::string GetTypeNameByTypeInfo(const std::type_info& info) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                              std::free);
  // When demangling fails, the compiler's raw type name is returned instead of an empty text.
  return (status == 0 && name) ? std::string(name.get()) : std::string(info.name());
}

}  // namespace reflection

namespace exception {

Exception::~Exception() = default;

// typeid on the polymorphic object gives its dynamic type. A JobNotExist caught as Exception&
// therefore still reports its own name.
std::string Exception::getExceptionName() const { return reflection::GetTypeNameByTypeInfo(typeid(*this)); }

void Exception::_setBacktrace() {
  void* frames[32];
  int n = backtrace(frames, 32);
  std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, n), std::free);
  backtrace_.clear();
  // The loop starts at 1 to drop _setBacktrace's own frame, so at most 31 frames are kept. If
  // symbol lookup fails, the list stays empty.
  for (int i = 1; symbols && i < n; ++i) backtrace_.emplace_back(symbols.get()[i]);
}

QUORVEX_EXCEPTION_KIND_NAME(Exception)
#define QUORVEX_NAME_KIND(Kind) QUORVEX_EXCEPTION_KIND_NAME(Kind)
QUORVEX_GENERAL_EXCEPTION_KINDS(QUORVEX_NAME_KIND)
QUORVEX_EXCEPTION_KIND_NAME(FileNotExist)

namespace server {
// The second argument is ignored. This lets one macro serve both the family list, whose second
// field is a status, and the kind list, whose second field is a base.
#define QUORVEX_NAME_FAMILY_KIND(Kind, Other) QUORVEX_EXCEPTION_KIND_NAME(Kind)
QUORVEX_EXCEPTION_KIND_NAME(ServerException)
QUORVEX_GRPC_FAMILIES(QUORVEX_NAME_FAMILY_KIND)
QUORVEX_SERVER_EXCEPTION_KINDS(QUORVEX_NAME_FAMILY_KIND)
}  // namespace server

namespace DedupEngine {
QUORVEX_EXCEPTION_KIND_NAME(DedupException)
QUORVEX_DEDUP_EXCEPTION_KINDS(QUORVEX_NAME_KIND)
QUORVEX_DEDUP_SERVER_BUSY_KINDS(QUORVEX_NAME_KIND)
}  // namespace DedupEngine

}  // namespace exception
}  // namespace quorvex
