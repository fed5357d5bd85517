#include "kept-reports.h"

#include <mutex>
#include <string>

#include "base/socket-message-mask.h"
#include "cache/kv-service.h"
#include "json/json-utils.h"
#include "log/log.h"

namespace Recovery {

namespace {

const char* const kComponent = "default_component";

std::mutex& reportsMutex() {
  static std::mutex mutex;
  return mutex;
}

// Compared by their JSON text: a number read back from the store is signed
// where the report built it unsigned, which Json::Value tells apart.
bool same(const Json::Value& a, const Json::Value& b) { return JsonUtils::ToString(a) == JsonUtils::ToString(b); }

bool sameTask(const Json::Value& a, const Json::Value& b) {
  const auto named = [](const Json::Value& report) {
    return report.isObject() && report.isMember("running_task_id") && report.isMember("result_uuid");
  };
  if (named(a) && named(b))
    return same(a["running_task_id"], b["running_task_id"]) && same(a["result_uuid"], b["result_uuid"]);
  return same(a, b);
}

// Under reportsMutex().
std::vector<Json::Value> load() {
  std::vector<Json::Value> reports;
  std::string text;
  if (Cache::KVService::getInstance()->get(Cache::KVService::KEY_RECOVERY_LAST_STATUS_REQUEST, text) != 0 ||
      text.empty())
    return reports;
  Json::Value stored;
  if (!JsonUtils::FromString(text, &stored, nullptr) || !(stored.isObject() || stored.isArray())) {
    LOG_ERROR(kComponent, "Kept final report is unreadable: '%s'", maskedReceived(text).c_str());
    return reports;
  }
  if (stored.isObject()) {
    reports.push_back(stored);
    return reports;
  }
  for (const Json::Value& report : stored)
    if (report.isObject()) reports.push_back(report);
  return reports;
}

// Under reportsMutex().
int save(const std::vector<Json::Value>& reports) {
  std::string text;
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

}  // namespace

std::vector<Json::Value> keptFinalReports() {
  std::lock_guard<std::mutex> lock(reportsMutex());
  return load();
}

int keepFinalReport(const Json::Value& report) {
  std::lock_guard<std::mutex> lock(reportsMutex());
  std::vector<Json::Value> reports;
  for (const Json::Value& kept : load())
    if (!sameTask(kept, report)) reports.push_back(kept);
  reports.push_back(report);
  while (reports.size() > kMaxKeptFinalReports) {
    LOG_ERROR(kComponent, "Too many undelivered final reports, dropped: %s",
              maskedCompact(reports.front()).c_str());
    reports.erase(reports.begin());
  }
  return save(reports);
}

int forgetFinalReport(const Json::Value& report) {
  std::lock_guard<std::mutex> lock(reportsMutex());
  const std::vector<Json::Value> before = load();
  std::vector<Json::Value> reports;
  for (const Json::Value& kept : before)
    if (!sameTask(kept, report)) reports.push_back(kept);
  return reports.size() == before.size() ? 0 : save(reports);
}

}  // namespace Recovery
