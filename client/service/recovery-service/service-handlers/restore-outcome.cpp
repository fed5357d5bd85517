#include "service-handlers/restore-outcome.h"

namespace Recovery {

void copyRestoreOutcome(const Json::Value& result, Json::Value& reply) {
  if (!result.isObject()) return;
  const Json::Value& status = result["restore_status"];
  if (status.isString()) reply["restore_status"] = status;
  const Json::Value& error = result["error"];
  if (!error.isObject()) return;
  const Json::Value& code = error["code"];
  // A negative or fractional code is not a result code.
  if (code.isIntegral() && code.isUInt64()) reply["error"]["code"] = code.asUInt64();
}

}  // namespace Recovery
