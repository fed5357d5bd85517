/*
 * Builds the JSON scripts that the scripted recovery service replays to the wizard in tests. parse
 * and fixture turn text into values, and reply wraps one body in the one-element answer array the
 * script form uses. workload, version and deviceSpec build the records the servers send. script
 * lays caller-chosen actions over a default set of passing permission checks, an accepted cancel
 * and an empty server list, and studioMacAnswers fills one whole signed-in walk that a test passes
 * to script.
 */
#include "tests/support/wizard-service-script.h"

#include <gtest/gtest.h>

#include "json/json-utils.h"
#include "tests/support/fixtures.h"

namespace wizard_script {

// EXPECT_TRUE rather than ASSERT_TRUE because gtest's fatal assertions compile only in functions
// returning void. The text is streamed into the failure message, so the JSON that did not parse
// shows in the test output.
Json::Value parse(const std::string& text) {
  Json::Value value;
  EXPECT_TRUE(JsonUtils::FromString(text, &value, nullptr)) << text;
  return value;
}

Json::Value fixture(const std::string& name) { return parse(readFixture("wizard/" + name)); }

Json::Value script(const Json::Value& answers) {
  // The get_privilege_status entries are keyed by action and sub-action joined by a slash. Each
  // value is an array of answers in the script form.
  Json::Value s = parse(R"({
    "get_privilege_status/get_os_version": [{"reply": {"os_version": "14.2.1"}}],
    "get_privilege_status/get_full_disk_access_status": [{"reply": {"fda_status": true}}],
    "get_privilege_status/get_secure_level_status": [{"reply": {"arch": "intel", "3rd_party_kext_status": true}}],
    "get_privilege_status/get_kext_status": [{"reply": {"prepare_complete": true, "bundle_loaded": true}}],
    "restore_cancel": [{"reply": {}}],
    "list_backup_server": [{"reply": {"backup_servers": []}}]})");
  // Top-level members are replaced whole, not merged. Passing "list_backup_server" in answers
  // replaces the empty default list, and any action not named keeps its default.
  for (const std::string& name : answers.getMemberNames()) s[name] = answers[name];
  return s;
}

Json::Value reply(const Json::Value& body) {
  // append creates element 0 first, so the next line indexes an existing element. For example,
  // reply({"a": 1}) gives [{"reply": {"a": 1}}].
  Json::Value answer(Json::arrayValue);
  answer.append(Json::Value(Json::objectValue));
  answer[0]["reply"] = body;
  return answer;
}

Json::Value workload(const std::string& name, const std::string& time) {
  Json::Value w;
  w["status"]["hostName"] = name;
  w["status"]["configPc"]["privateIp"] = "10.0.0.7";
  // With an empty time the record lacks lastSuccessBackupTime altogether rather than holding empty
  // text.
  if (!time.empty()) w["status"]["lastSuccessBackupTime"] = time;
  w["spec"]["workloadType"] = "PC";
  return w;
}

namespace {

Json::Value withSpec(Json::Value version, const Json::Value& spec) {
  // The spec is stored as JSON text under deviceSpecJsonStr, not as an object, so a reader must
  // parse it again.
  if (!spec.isNull()) version["deviceSpecJsonStr"] = JsonUtils::ToString(spec);
  return version;
}

}  // namespace

Json::Value version(const std::string& id, const std::string& startTime, const Json::Value& spec,
                    const std::string& serverType) {
  Json::Value meta;
  meta["target_version"]["version_uuid"] = id;
  // std::stoull throws std::invalid_argument on text that does not start with a number, so
  // startTime must be decimal digits. For example, "1700000000" becomes the integer 1700000000
  // here, while startTime further down keeps the text.
  meta["target_version"]["time_start"] = Json::UInt64(std::stoull(startTime));
  meta["target_device"]["config_device_uuid"] = "dev-1";
  meta["target_objects"][0]["object_uuid"] = "tenant/" + id + "/image";
  Json::Value v;
  v["id"] = id;
  v["spec"]["type"] = "full";
  // The meta record is embedded as text as well, so target_version and target_objects are reached
  // only by parsing additionalMeta.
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
  // For example, version("v1", ...) with the default "DP" yields two locations whose versionUids
  // are "v1" and "v1-tiered". Any other type returns with location 0 alone.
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

Json::Value studioMacAnswers(const Json::Value& versions, const std::string& localLayout) {
  Json::Value answers;
  answers["get_user_info"] = reply(parse(R"({"user_name": "ann"})"));
  Json::Value devices;
  devices["workloads"].append(workload("studio-mac", "1765800000"));
  answers["list_device"] = reply(devices);
  answers["list_version"] = reply(versions);
  answers["get_volume_info"] = reply(fixture(localLayout));
  // One entry per namespace, ns-1 and ns-2, matching the two locations version() writes; both
  // entries carry the same server name and address.
  answers["list_backup_server"] = reply(parse(R"({"backup_servers": [
      {"namespace": "ns-1", "backup_server_name": "backup-1", "display_ip": "192.168.7.30", "is_nas": false},
      {"namespace": "ns-2", "backup_server_name": "backup-1", "display_ip": "192.168.7.30", "is_nas": false}]})"));
  answers["start_recovery"] = reply(Json::Value(Json::objectValue));
  answers["start_migration_assistant"] = reply(parse(R"({"ready": true})"));
  return answers;
}

Json::Value deviceSpec(const std::string& osName, int dataGB) {
  // Starts from the two-container fixture and trims it, so the shape of the record follows that
  // fixture file.
  Json::Value spec = fixture("two-container-version.json");
  Json::Value& device = spec["device_spec"];
  device["os_name"] = osName;
  Json::Value& container = device["disk_layout"]["apfs_containers"][0];
  // Sizes are decimal bytes: dataGB 30 gives 30000000000. The cast to UInt64 before the
  // multiplication keeps any dataGB above 2 from overflowing int.
  container["apfs_volume_groups"][0]["apfs_volumes"][1]["used_size"] = Json::Value(static_cast<Json::UInt64>(dataGB) * Json::UInt64(1000000000));
  Json::Value volumes(Json::arrayValue);
  // Only the first entry of the container's own volume list is kept. It is copied into volumes
  // before the list is replaced.
  volumes.append(container["apfs_volumes"][0]);
  container["apfs_volumes"] = volumes;
  // Drops the fixture's version_uuid, so the spec names no version of its own.
  spec.removeMember("version_uuid");
  return spec;
}

}  // namespace wizard_script
