// The outcome of the restore as "get_status" and "start_migration_assistant"
// lay it over their replies.
#pragma once

#include <json/json.h>

namespace Recovery {

// Copies result["restore_status"] when it is a text, and result["error"]["code"]
// when it is an unsigned 64-bit integer, into `reply` under the same names.
// Anything else of `result` (a result that is no object included) is left out.
void copyRestoreOutcome(const Json::Value& result, Json::Value& reply);

}  // namespace Recovery
