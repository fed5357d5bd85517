/*
 * Maps result codes to the log type of the restore's final report and writes a code into a reply's
 * error object.
 */
#include "base/client-error.h"

namespace Recovery {

ZadedOdidiz::LogType toLogType(ClientError code) {
  switch (code) {
    case Success:
      return ZadedOdidiz::RESTORE_FINISH;
    case Canceled:
    case AbortFromServer:
      return ZadedOdidiz::RESTORE_CANCEL;
    case KextInUse:
      return ZadedOdidiz::ERROR_KEXT_IN_USE;
    default:
      return ZadedOdidiz::INTERNAL_ERROR;
  }
}

void setErrorCode(Json::Value& reply, ClientError code) {
  // Replacing a non-object first keeps the member writes below from throwing on a string or array
  // reply.
  if (!reply.isObject()) reply = Json::Value(Json::objectValue);
  Json::Value& error = reply["error"];
  if (!error.isObject()) error = Json::Value(Json::objectValue);
  error["code"] = Json::UInt64(code);
}

}  // namespace Recovery
