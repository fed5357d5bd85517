// Stand-in for the kit's exception base and its type-name reflection.
//
// Every exception kind of the kit and of the system derives from
// quorvex::exception::Exception, directly or through a family base. A kind adds
// no data: it is told apart from other kinds by its qualified type name, which
// getExceptionName() gives for the most-derived kind and which the static
// _ExceptionName of each kind holds.
#pragma once

#include <json/json.h>

#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include "quorvex/util.h"

namespace quorvex {
namespace reflection {
// The demangled, fully qualified name of a type ("Nimbra::Http::ConnectionError").
std::string GetTypeNameByTypeInfo(const std::type_info& info);

template <typename T>
std::string GetTypeNameByType() {
  return GetTypeNameByTypeInfo(typeid(T));
}
}  // namespace reflection

namespace exception {

namespace detail {
// printf takes C texts: a std::string value goes in as its characters.
template <typename T>
const T& printfArg(const T& value) {
  return value;
}
inline const char* printfArg(const std::string& value) { return value.c_str(); }
}  // namespace detail

// The message a constructor forms: without values the text unchanged (a "%" in
// it stays a "%"); with values the text is a printf format filled with them.
inline std::string whatMessage(const std::string& text) { return text; }
template <typename Value, typename... Values>
std::string whatMessage(const std::string& format, const Value& value, const Values&... values) {
  return util::sprintf(format.c_str(), detail::printfArg(value), detail::printfArg(values)...);
}

// Plain value: copy it, throw it by value, catch it by reference. Any thread may
// build, throw and read one; an object is not shared between threads.
class Exception : public std::exception {
 public:
  static const std::string _ExceptionName;

  // Form 1: a message (a printf format when values follow). Code 0, status 13,
  // parameters an empty object.
  template <typename... Values>
  explicit Exception(const std::string& text, const Values&... values) {
    _setBacktrace();
    updateWhat(whatMessage(text, values...));
  }
  // Form 2: code, parameters and message.
  template <typename... Values>
  Exception(int code, const Json::Value& params, const std::string& text, const Values&... values) {
    _setErrorCode(code);
    _setErrorParams(params);
    _setBacktrace();
    updateWhat(whatMessage(text, values...));
  }
  // Form 3: parameters and message; code 0.
  template <typename... Values>
  Exception(const Json::Value& params, const std::string& text, const Values&... values) {
    _setErrorParams(params);
    _setBacktrace();
    updateWhat(whatMessage(text, values...));
  }
  ~Exception() override;

  const char* what() const noexcept override { return message_.c_str(); }

  // The qualified name of the object's most-derived kind.
  std::string getExceptionName() const;

  int getErrorCode() const { return code_; }
  // The gRPC status code: 13 unless a kind sets another.
  int getStatus() const { return grpcStatus_; }
  const Json::Value& getParams() const { return params_; }
  const std::string& getMessage() const { return message_; }
  // The call stack recorded when the object was built, innermost frame first.
  const std::vector<std::string>& getBacktrace() const { return backtrace_; }

  // Makes `text` the message.
  void updateWhat(const std::string& text) { message_ = text; }
  void _setErrorCode(int code) { code_ = code; }
  void _setErrorParams(const Json::Value& params) { params_ = params; }
  void _setGrpcStatusCode(int code) { grpcStatus_ = code; }
  // Records the current call stack.
  void _setBacktrace();

 private:
  std::string message_;
  std::vector<std::string> backtrace_;
  int code_ = 0;
  int grpcStatus_ = 13;
  Json::Value params_{Json::objectValue};
};

}  // namespace exception
}  // namespace quorvex

// Declares a kind `Kind` deriving from `Base` with exactly the base's
// constructors and its own _ExceptionName. The name is defined once in a source
// file with QUORVEX_EXCEPTION_KIND_NAME.
#define QUORVEX_EXCEPTION_KIND(Kind, Base)     \
  class Kind : public Base {                   \
   public:                                     \
    using Base::Base;                          \
    static const std::string _ExceptionName;   \
  };

#define QUORVEX_EXCEPTION_KIND_NAME(Kind) \
  const std::string Kind::_ExceptionName = ::quorvex::reflection::GetTypeNameByType<Kind>();

// The kit's general kinds (namespace quorvex::exception), each deriving directly
// from the root; FileNotExist derives from NotFound and is declared below.
#define QUORVEX_GENERAL_EXCEPTION_KINDS(X)                                                              \
  X(InvalidArgument) X(InvalidRequest) X(InvalidDataStructure) X(InvalidLinkKey) X(Cancel) X(NotFound) \
  X(FileExist) X(FileContentChange) X(NotDir) X(NoSpace) X(NoPerm) X(NoQuota) X(FsReadonly) X(IOError) \
  X(DataCorrupt) X(Locked) X(Timeout) X(Disconnect) X(VerifyFail) X(DbError) X(SqlConnectionFail)      \
  X(SqlNoRec) X(SqlMultiRec) X(SqlWriteConflict) X(SqlDuplicate) X(SqlNoTable) X(ResourceBusy)        \
  X(InvalidToken) X(NetworkError) X(NoSuchAddress) X(Unauthorized) X(RequestTimeout)                  \
  X(ServerInternalError) X(ServiceUnavailable) X(ImgNotFound) X(NotEnoughMemory) X(VersionNotSupport) \
  X(TimeSkewError) X(WrongHeadMagicError) X(WrongTailCrcError) X(QuotaUpdateError) X(QuotaExceeded)   \
  X(CreateStreamTwice) X(ServerTerminated) X(InvalidDecryptPassword) X(JobConflict) X(JobForbidden)   \
  X(AccountSuspended) X(StopServeConnection) X(AuthKeyExpired) X(NoImplement) X(SslVerifyFailed)      \
  X(ImmutableTimeExpired) X(SessionExpired) X(EndOfQueue) X(QueueStuck)

namespace quorvex {
namespace exception {
#define QUORVEX_DECLARE_GENERAL_KIND(Kind) QUORVEX_EXCEPTION_KIND(Kind, Exception)
QUORVEX_GENERAL_EXCEPTION_KINDS(QUORVEX_DECLARE_GENERAL_KIND)
#undef QUORVEX_DECLARE_GENERAL_KIND
QUORVEX_EXCEPTION_KIND(FileNotExist, NotFound)
}  // namespace exception
}  // namespace quorvex
