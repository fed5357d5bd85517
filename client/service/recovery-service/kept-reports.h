// Final reports of restore tasks that have not reached the backup server
// yet, kept under "recovery_last_status" until a later try delivers them.
//
// A report belongs to the task its "running_task_id" and "result_uuid" name
// (a report without them only to itself); keeping a report replaces the one
// kept for its task. One kept report is stored as that report's compact JSON
// object, as the entry always held; several as a JSON array of them, oldest
// first. Every operation reads and rewrites the entry under one process-wide
// mutex, so any thread may call them. Nothing throws.
#pragma once

#include <json/json.h>

#include <vector>

namespace Recovery {

// At most this many reports are kept; keeping one more drops the oldest.
constexpr size_t kMaxKeptFinalReports = 16;

// The kept reports, oldest first; none when the entry is empty or unreadable
// (logged).
std::vector<Json::Value> keptFinalReports();
// Keeps `report` (an object) in place of the one kept for its task, or after
// the others. 0, or -1 when the store refuses.
int keepFinalReport(const Json::Value& report);
// Drops the report kept for the task of `report`. 0, also when none was
// kept; -1 when the store refuses.
int forgetFinalReport(const Json::Value& report);

}  // namespace Recovery
