/*
 * Keeps final reports in one key-value store entry and rewrites it whole on each change. The store
 * form is one bare object for a single report, an array for several, and empty text for none. load
 * parses the entry and save writes it back. Each public call takes reportsMutex(), then loads,
 * filters and saves, so two threads never interleave a read and a write. Reports are matched
 * either by task (sameTask) or by exact JSON text (same). undeliveredReportWorthKeeping re-throws
 * the exception the caller is handling and decides from its kind.
 */
#include "kept-reports.h"

#include <mutex>
#include <string>

#include "base/socket-message-mask.h"
#include "cache/kv-service.h"
#include "json/json-utils.h"
#include "log/log.h"
#include "protocol/exception/exception-kind.h"
#include "protocol/exception/nimbra-agent-exception.h"
#include "protocol/exception/nimbra-http-exception.h"
#include "quorvex/exception.h"

namespace Recovery {

namespace {

const char* const kComponent = "default_component";

// A function-local static is built on first use, so it exists whenever a caller first locks it.
std::mutex& reportsMutex() {
  static std::mutex mutex;
  return mutex;
}

// Compared by their JSON text: a number read back from the store is signed
// where the report built it unsigned, which Json::Value tells apart.
bool same(const Json::Value& a, const Json::Value& b) { return JsonUtils::ToString(a) == JsonUtils::ToString(b); }

bool namesTask(const Json::Value& report) {
  return report.isObject() && report.isMember("running_task_id") && report.isMember("result_uuid");
}

// Two reports with equal running_task_id and result_uuid but different other fields match here. If
// either report lacks one of the keys, they match only when their whole text is equal.
bool sameTask(const Json::Value& a, const Json::Value& b) {
  if (namesTask(a) && namesTask(b))
    return same(a["running_task_id"], b["running_task_id"]) && same(a["result_uuid"], b["result_uuid"]);
  return same(a, b);
}

// Under reportsMutex(). With `sayUnreadable` an unreadable entry is logged.
std::vector<Json::Value> load(bool sayUnreadable = false) {
  std::vector<Json::Value> reports;
  std::string text;
  // A nonzero result from get and empty text both read as no kept reports. Empty text is also what
  // save writes for an empty list.
  if (Cache::KVService::getInstance()->get(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST, text) != 0 ||
      text.empty())
    return reports;
  Json::Value stored;
  if (!JsonUtils::FromString(text, &stored, nullptr)) {
    // Sent as it reads, the null value, so that the entry is settled once
    // instead of standing in the way at every start.
    if (sayUnreadable)
      LOG_ERROR(kComponent, "Kept final report is unreadable, sent as null: '%s'", maskedReceived(text).c_str());
    reports.push_back(Json::Value());
    return reports;
  }
  // A non-array value is the single-report form that save writes.
  if (!stored.isArray()) {
    reports.push_back(stored);
    return reports;
  }
  for (const Json::Value& report : stored) reports.push_back(report);
  return reports;
}

// Under reportsMutex().
int save(const std::vector<Json::Value>& reports) {
  std::string text;
  // An empty vector leaves text empty, which load reads back as no reports.
  if (reports.size() == 1) {
    text = JsonUtils::ToString(reports.front());
  } else if (!reports.empty()) {
    Json::Value list(Json::arrayValue);
    for (const Json::Value& report : reports) list.append(report);
    text = JsonUtils::ToString(list);
  }
  if (Cache::KVService::getInstance()->set(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST, text) != 0) {
    LOG_ERROR(kComponent, "Cannot keep the final reports for a later start");
    return -1;
  }
  return 0;
}

// Drops every kept report that `matches` `report`; rewrites the entry only
// when one was.
int forget(const Json::Value& report, bool (*matches)(const Json::Value&, const Json::Value&)) {
  std::lock_guard<std::mutex> lock(reportsMutex());
  const std::vector<Json::Value> before = load();
  std::vector<Json::Value> reports;
  for (const Json::Value& kept : before)
    if (!matches(kept, report)) reports.push_back(kept);
  // When the count is unchanged, nothing matched, so the store is left alone and 0 comes back.
  return reports.size() == before.size() ? 0 : save(reports);
}

}  // namespace

std::vector<Json::Value> keptFinalReports() {
  std::lock_guard<std::mutex> lock(reportsMutex());
  // Only this reader passes true, so an unreadable entry is logged here and not on every keep or
  // forget.
  return load(true);
}

int keepFinalReport(const Json::Value& report) {
  std::lock_guard<std::mutex> lock(reportsMutex());
  std::vector<Json::Value> reports;
  // The kept report of the same task is removed before the new one is appended. The replacement
  // therefore moves to the end and counts as newest.
  for (const Json::Value& kept : load())
    if (!sameTask(kept, report)) reports.push_back(kept);
  reports.push_back(report);
  // Trims from the front, which holds the oldest reports. With 16 reports of other tasks kept, a
  // 17th logs and erases the first, leaving 16.
  while (reports.size() > kMaxKeptFinalReports) {
    LOG_ERROR(kComponent, "Too many undelivered final reports, dropped: %s",
              maskedCompact(reports.front()).c_str());
    reports.erase(reports.begin());
  }
  return save(reports);
}

int forgetFinalReport(const Json::Value& report) { return forget(report, sameTask); }

bool isFinalReportKept(const Json::Value& report) {
  std::lock_guard<std::mutex> lock(reportsMutex());
  // Matches by exact text, so a newer report kept since for the same task gives false.
  for (const Json::Value& kept : load())
    if (same(kept, report)) return true;
  return false;
}

int forgetKeptFinalReport(const Json::Value& report) { return forget(report, same); }

bool undeliveredReportWorthKeeping(const Json::Value& report) {
  std::string reason;
  try {
    // Re-throws the exception the caller is handling. An exception matching none of the three
    // handlers leaves this function unchanged.
    throw;
  } catch (const Nimbra::Http::Exception& e) {
    // A refusal by status is final; a proxy that asks for a sign-in has not
    // passed the report on yet.
    if (!Nimbra::isAnyExceptionKind<Nimbra::Http::BadRequest, Nimbra::Http::Unauthorized, Nimbra::Http::Forbidden,
                                    Nimbra::Http::NotFound, Nimbra::Http::MethodNotAllow, Nimbra::Http::Conflict,
                                    Nimbra::Http::UpgradeRequired>(e) &&
        !(Nimbra::isExceptionKind<Nimbra::Http::Exception>(e) && e.getErrorCode() >= 400 && e.getErrorCode() < 500))
      return true;
    // Reached only for refusals: one of the listed kinds, or a plain Http::Exception with a 4xx
    // code. For example, a plain Http::Exception with code 503 returns true above, and one with
    // 404 falls through to here.
    reason = e.getExceptionName() + ": " + e.what();
  } catch (const quorvex::exception::Exception& e) {
    if (Nimbra::isAnyExceptionKind<Nimbra::Agent::ServerUnderMaintenance, Nimbra::Agent::ServerDiskFull,
                                   Nimbra::Agent::NotLeaderController>(e))
      return true;
    reason = e.getExceptionName() + ": " + e.what();
  } catch (const std::exception& e) {
    reason = e.what();
  }
  // When the report names a task, only its two ids are logged, not the whole report.
  Json::Value task = report;
  if (namesTask(report)) {
    task = Json::Value(Json::objectValue);
    task["running_task_id"] = report["running_task_id"];
    task["result_uuid"] = report["result_uuid"];
  }
  LOG_ERROR(kComponent, "Final report of task %s refused for good, dropped: %s", maskedCompact(task).c_str(),
            maskedReceived(reason).c_str());
  return false;
}

}  // namespace Recovery
