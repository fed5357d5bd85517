// The base of the exception families that carry a message only: no code, no
// parameters (Nimbra::Agent, Nimbra::Authentication, Nimbra::Recovery).
#pragma once

#include "quorvex/exception.h"

// Declares the family base `Family::Exception` with the message-only form.
#define NIMBRA_DECLARE_MESSAGE_FAMILY_BASE                                              \
  class Exception : public ::quorvex::exception::Exception {                            \
   public:                                                                              \
    template <typename... Values>                                                       \
    explicit Exception(const std::string& text, const Values&... values)                \
        : ::quorvex::exception::Exception(text, values...) {}                          \
    static const std::string _ExceptionName;                                            \
  };
