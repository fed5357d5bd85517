// The message a page shows for a result code.
#pragma once

#include <json/json.h>

#include <QString>

#include "base/client-error.h"

namespace Recovery {

// The translated message of `code` (the string table's text in the current
// language): empty for Success and Canceled, the generic internal-error text
// for any code without a message of its own. `extra` fills the few messages
// with values: "error_code" (read as an unsigned 32-bit number) for the disk
// read and write failures, "device_path" and "raid_path" for
// PartitionUsedByRaid; missing or unreadable members give empty or zero
// insertions. Never fails. Thread-safe once the string table is filled.
QString toErrorMsg(ClientError code, Json::Value extra);
QString toErrorMsg(unsigned long long code);
QString toErrorMsg(ClientError code);
QString toErrorMsg(unsigned long long code, Json::Value extra);

}  // namespace Recovery
