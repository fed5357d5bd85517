/*
 * Parses the stored connection record from JSON text into a ConnectionInfo with one typed read per
 * field through the shared connection_record helpers, so a damaged member is skipped rather than
 * thrown on.
 */
#include "connection/connection-info.h"

#include "connection/record-fields.h"
#include "json/json-utils.h"

void ConnectionInfo::fromJsonStr(const std::string& text) {
  Json::Value object;
  if (!JsonUtils::FromString(text, &object, nullptr) || !object.isObject()) return;
  using namespace connection_record;
  // A negative or fractional id fails isUInt64 and keeps the previous value.
  readUInt64(object, "device_id", device_id);
  readText(object, "username", username);
  readText(object, "main_account_id", main_account_id);
  readText(object, "account_type", account_type);
  readText(object, "login_user", login_user);
  readText(object, "email", email);
  readInt(object, "backup_role", backup_role);
  readText(object, "dp_name", dp_name);
  readText(object, "dp_ip", dp_ip);
}
