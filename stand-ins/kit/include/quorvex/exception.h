// Stand-in for the kit's exception base and its type-name reflection.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <exception>
#include <string>
#include <typeinfo>

namespace quorvex {
namespace reflection {
// The demangled, fully qualified name of a type ("Nimbra::Http::ConnectionError").
std::string GetTypeNameByTypeInfo(const std::type_info& info);
}  // namespace reflection

namespace exception {

class Exception : public std::exception {
 public:
  Exception();
  // printf-style message; error code 0, status 13, empty object as parameters.
  explicit Exception(const char* format, ...) __attribute__((format(printf, 2, 3)));
  Exception(int64_t code, const Json::Value& params, const std::string& message);
  ~Exception() override = default;

  const char* what() const noexcept override { return what_.c_str(); }

  int64_t getErrorCode() const { return code_; }
  void setErrorCode(int64_t code) { code_ = code; updateWhat(); }
  int getStatus() const { return status_; }
  void setStatus(int status) { status_ = status; }
  const Json::Value& getParams() const { return params_; }
  void setParams(const Json::Value& params) { params_ = params; }
  const std::string& getMessage() const { return message_; }
  const std::string& getBacktrace() const { return backtrace_; }
  // The qualified name of the most derived type.
  std::string getExceptionName() const { return reflection::GetTypeNameByTypeInfo(typeid(*this)); }

 protected:
  void _setBacktrace();
  void updateWhat();

  int64_t code_ = 0;
  int status_ = 13;
  Json::Value params_{Json::objectValue};
  std::string message_;
  std::string backtrace_;
  std::string what_;
};

}  // namespace exception
}  // namespace quorvex
