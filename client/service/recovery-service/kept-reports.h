// Final reports of restore tasks that have not reached the backup server
// yet, kept under "recovery_last_status" until a later try delivers them.
//
// A report belongs to the task its "running_task_id" and "result_uuid" name
// (a report without them only to itself); keeping a report replaces the one
// kept for its task. One kept report is stored as that report's compact JSON
// object, as the entry always held; several as a JSON array of them, oldest
// first. An entry that is no JSON text (damaged, or written by something
// else) stands for one report, the JSON null value, which is sent as it reads
// and then forgotten like any other. Every operation reads and rewrites the
// entry under one process-wide mutex, so any thread may call them. Nothing
// throws but where said.
#pragma once

#include <json/json.h>

#include <vector>

namespace Recovery {

// At most this many reports are kept; keeping one more drops the oldest.
constexpr size_t kMaxKeptFinalReports = 16;

// The kept reports, oldest first; none when the entry is empty. An entry that
// is no JSON text is one null report (logged).
std::vector<Json::Value> keptFinalReports();
// Keeps `report` (an object) in place of the one kept for its task, or after
// the others. 0, or -1 when the store refuses.
int keepFinalReport(const Json::Value& report);
// Drops the report kept for the task of `report`. 0, also when none was
// kept; -1 when the store refuses.
int forgetFinalReport(const Json::Value& report);
// True when `report` itself is the one kept for its task (a report kept in
// its place since does not count).
bool isFinalReportKept(const Json::Value& report);
// Drops `report` when it is still the one kept for its task; a report kept
// in its place since stays. 0, also when nothing was dropped; -1 when the
// store refuses.
int forgetKeptFinalReport(const Json::Value& report);

// Call only inside the catch block of a failed try to deliver `report`: the
// one rule of which undelivered reports stay kept. True when a later try may
// still deliver it: no answer came (connection failure, time-out, the
// server's certificate refused, a proxy asking for sign-in), the server
// failed (a 5xx status) or said it cannot take it for now (maintenance, full
// disk, not the leader). False when the server refused it for good (any
// other 4xx status, or a task, device, version or account it refuses) and
// for a failure in the report or in this program, which a later try would
// meet again; an error line then names the report's task and the reason.
// Anything that is no standard exception is thrown on unchanged.
bool undeliveredReportWorthKeeping(const Json::Value& report);

}  // namespace Recovery
