// Helpers of the whole-program walks through the wizard's pages: scripted
// answers of the recovery-service stand-in, backup records, what shows, and
// the widget kit's test control. Not thread-safe.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "json/json-utils.h"
#include "tests/integration/wizard-app/wizard-process.h"
#include "tests/support/fixtures.h"

namespace walk {

inline Json::Value parse(const std::string& text) {
  Json::Value value;
  EXPECT_TRUE(JsonUtils::FromString(text, &value, nullptr)) << text;
  return value;
}

inline Json::Value fixture(const std::string& name) { return parse(readFixture("wizard/" + name)); }

// All permission checks pass; every further action answers from `answers`.
inline Json::Value script(const Json::Value& answers) {
  Json::Value s = parse(R"({
    "get_privilege_status/get_os_version": [{"reply": {"os_version": "14.2.1"}}],
    "get_privilege_status/get_full_disk_access_status": [{"reply": {"fda_status": true}}],
    "get_privilege_status/get_secure_level_status": [{"reply": {"arch": "intel", "3rd_party_kext_status": true}}],
    "get_privilege_status/get_kext_status": [{"reply": {"prepare_complete": true, "bundle_loaded": true}}],
    "restore_cancel": [{"reply": {}}],
    "list_backup_server": [{"reply": {"backup_servers": []}}]})");
  for (const std::string& name : answers.getMemberNames()) s[name] = answers[name];
  return s;
}

inline Json::Value reply(const Json::Value& body) {
  Json::Value answer(Json::arrayValue);
  answer.append(Json::Value(Json::objectValue));
  answer[0]["reply"] = body;
  return answer;
}

inline Json::Value workload(const std::string& name, const std::string& time) {
  Json::Value w;
  w["status"]["hostName"] = name;
  w["status"]["configPc"]["privateIp"] = "10.0.0.7";
  if (!time.empty()) w["status"]["lastSuccessBackupTime"] = time;
  w["spec"]["workloadType"] = "PC";
  return w;
}

inline Json::Value withSpec(Json::Value version, const Json::Value& spec) {
  if (!spec.isNull()) version["deviceSpecJsonStr"] = JsonUtils::ToString(spec);
  return version;
}

// A backup server's version record whose embedded texts hold `spec` (none
// when null) and the meta record.
inline Json::Value version(const std::string& id, const std::string& startTime, const Json::Value& spec,
                    const std::string& serverType = "DP") {
  Json::Value meta;
  meta["target_version"]["version_uuid"] = id;
  meta["target_version"]["time_start"] = Json::UInt64(std::stoull(startTime));
  meta["target_device"]["config_device_uuid"] = "dev-1";
  meta["target_objects"][0]["object_uuid"] = "tenant/" + id + "/image";
  Json::Value v;
  v["id"] = id;
  v["spec"]["type"] = "full";
  v["status"]["additionalMeta"] = JsonUtils::ToString(meta);
  v["status"]["startTime"] = startTime;
  // Kept on the backup server itself and, tiered, on object storage.
  Json::Value& here = v["locations"][0];
  here["namespace"] = "ns-1";
  here["connectionId"] = "conn-1";
  here["locationType"] = 0;
  here["versionType"] = 0;
  here["versionUids"][0] = id;
  here["backupServerInfo"]["type"] = serverType;
  here["backupServerInfo"]["hostName"] = "backup-1.example";
  if (serverType != "DP") return withSpec(v, spec);
  Json::Value& tiered = v["locations"][1];
  tiered["namespace"] = "ns-2";
  tiered["connectionId"] = "conn-2";
  tiered["locationType"] = 2;
  tiered["versionType"] = 3;
  tiered["versionUids"][0] = id + "-tiered";
  tiered["externalStorageInfo"]["storageType"] = 1;
  tiered["externalStorageInfo"]["displayName"] = "cold-archive";
  return withSpec(v, spec);
}

inline std::vector<std::string> texts(const Json::Value& shown, const char* key = "texts") {
  std::vector<std::string> out;
  for (const Json::Value& window : shown["windows"])
    for (const Json::Value& t : window[key]) out.push_back(t.asString());
  return out;
}

inline bool holds(const std::vector<std::string>& list, const std::string& part) {
  return std::any_of(list.begin(), list.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

inline long indexOf(const std::vector<std::string>& list, const std::string& text) {
  const auto at = std::find(list.begin(), list.end(), text);
  return at == list.end() ? -1 : static_cast<long>(at - list.begin());
}

// Polls until some shown text holds `part`.
inline bool waitForText(WizardProcess& wizard, const std::string& part, const char* key = "texts") {
  for (int i = 0; i < 200; ++i)
    if (holds(texts(wizard.dump(), key), part)) return true;
  return false;
}

inline std::vector<Json::Value> requestsOf(standins::ScriptedRecoveryService& service, const std::string& action) {
  std::vector<Json::Value> out;
  for (const Json::Value& request : service.requests())
    if (request["action"].asString() == action) out.push_back(request);
  return out;
}

// Polls until the service was asked `action` `count` times.
inline bool waitForRequests(standins::ScriptedRecoveryService& service, const std::string& action, size_t count) {
  for (int i = 0; i < 1200; ++i) {
    if (requestsOf(service, action).size() >= count) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

inline void control(WizardProcess& wizard, const std::string& command) {
  ASSERT_EQ(wizard.handOver("quorkit-test:" + command), 0) << command;
}

inline bool sheetHolds(const WizardProcess& wizard, const std::string& part) {
  for (const Json::Value& sheet : wizard.sheets())
    if ((sheet["title"].asString() + sheet["text"].asString()).find(part) != std::string::npos) return true;
  return false;
}

inline bool waitForSheetText(const WizardProcess& wizard, const std::string& part) {
  for (int i = 0; i < 400; ++i) {
    if (sheetHolds(wizard, part)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace walk
