/*
 * Normalises the version list a controller reply carries and decides which versions can be chosen.
 * repackVersionRecords rebuilds reply["versions"]. Malformed records are kept with a
 * disable_reason and a time_start, and records without a device spec are kept only when they have
 * a start time. The rest are flattened with their metadata and device spec, and each of their
 * locations gets a canRestore flag. versionChoosable later reads those members, and
 * toNamespaceErrorReason turns a namespace error into display text for both.
 */
#include "pages/version-records.h"

#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "base/socket-message-mask.h"
#include "json/json-utils.h"
#include "log/log.h"
#include "strings/str-table.h"

namespace {

constexpr const char* COMPONENT = "wizard_debug";

// The start time text read the way std::stoull with base 10 reads it: leading
// blanks skipped, anything after the digits ignored; 0 (logged) when no
// number leads or it is out of range.
uint64_t startTimeOf(const Json::Value& status) {
  // A missing status or startTime gives 0 without a log.
  if (!status.isObject() || !status.isMember("startTime")) return 0;
  const std::string text = status["startTime"].isConvertibleTo(Json::stringValue) ? status["startTime"].asString()
                                                                                   : std::string();
  // For example, " 42abc" reads as 42, while "abc" or an empty text logs and gives 0.
  const char* begin = text.c_str();
  while (*begin == ' ' || (*begin >= '\t' && *begin <= '\r')) ++begin;
  char* end = nullptr;
  // errno is cleared first because strtoull only sets it on failure, and a stale ERANGE would turn
  // a valid number into 0.
  errno = 0;
  const unsigned long long value = std::strtoull(begin, &end, 10);
  // strtoull takes a sign, stoull too; but a text without digits is no number.
  if (end == begin || errno == ERANGE) {
    LOG_ERROR(COMPONENT, "startTime format invalid '%s'", text.c_str());
    return 0;
  }
  return value;
}

void markMalformed(Json::Value& record) {
  // The start time is read first, because replacing a non-object record with an empty object
  // discards whatever it held.
  const uint64_t start = startTimeOf(record.isObject() ? record["status"] : Json::Value());
  if (!record.isObject()) record = Json::Value(Json::objectValue);
  record["disable_reason"] = StrTable::LoadStr(162).toStdString();
  record["time_start"] = Json::UInt64(start);
}

// A record must pass all of these checks before additionalMeta is parsed; a record that fails any
// of them is kept as malformed rather than dropped.
bool wellShaped(const Json::Value& record) {
  return record.isObject() && record["spec"].isObject() && record["spec"].isMember("type") &&
         record["status"].isObject() && record["status"]["additionalMeta"].isString() &&
         record["locations"].isArray();
}

void copyMembers(const Json::Value& from, Json::Value& to) {
  if (!from.isObject()) return;
  for (const std::string& name : from.getMemberNames()) to[name] = from[name];
}

}  // namespace

// Each record is worked on as a copy and appended to a new array that replaces reply["versions"]
// as a whole. A non-array versions member becomes an empty array, and a non-object reply becomes
// an object holding only that array.
void repackVersionRecords(Json::Value& reply) {
  Json::Value repacked(Json::arrayValue);
  const Json::Value versions = reply.isObject() ? reply["versions"] : Json::Value();
  if (!reply.isObject()) reply = Json::Value(Json::objectValue);
  if (versions.isArray()) {
    for (Json::Value record : versions) {
      if (!wellShaped(record)) {
        LOG_ERROR(COMPONENT, "format invalid '%s'", Recovery::maskedStyled(record).c_str());
        markMalformed(record);
        repacked.append(record);
        continue;
      }
      const Json::Value meta = JsonUtils::FromString(record["status"]["additionalMeta"].asString());
      if (!meta.isObject() || !meta.isMember("target_version") || !meta.isMember("target_device") ||
          !meta.isMember("target_objects")) {
        LOG_ERROR(COMPONENT, "format invalid '%s'", record["id"].isString() ? record["id"].asCString() : "");
        markMalformed(record);
        repacked.append(record);
        continue;
      }
      // A record without deviceSpecJsonStr is kept, with only time_start added, when its status
      // has startTime; otherwise it is dropped.
      if (!record.isMember("deviceSpecJsonStr")) {
        LOG_ERROR(COMPONENT, "device spec not exist version: '%s'", Recovery::maskedStyled(record).c_str());
        if (record["status"].isMember("startTime")) {
          record["time_start"] = Json::UInt64(startTimeOf(record["status"]));
          repacked.append(record);
        }
        continue;
      }
      // A location is blocked, with a reason text, when namespaceSpecError has an entry for its
      // namespace; every other object location is marked restorable.
      const Json::Value& errors = record["namespaceSpecError"];
      for (Json::Value& location : record["locations"]) {
        if (!location.isObject()) continue;
        const std::string name = location["namespace"].isString() ? location["namespace"].asString() : std::string();
        if (errors.isObject() && errors.isMember(name)) {
          location["canRestore"] = false;
          location["blockReason"] = toNamespaceErrorReason(errors[name]).toStdString();
        } else {
          location["canRestore"] = true;
        }
      }
      const Json::Value spec = record["deviceSpecJsonStr"].isString()
                                   ? JsonUtils::FromString(record["deviceSpecJsonStr"].asString())
                                   : Json::Value();
      const Json::Value& device = meta["target_device"];
      // isConvertibleTo accepts null, so the isMember check stops a missing uuid from being
      // written as an empty string.
      if (device.isObject() && device["config_device_uuid"].isConvertibleTo(Json::stringValue) &&
          device.isMember("config_device_uuid"))
        record["config_device_uuid"] = device["config_device_uuid"].asString();
      // Later copies overwrite members of the same name, so the device spec's members win over
      // target_version's, and both can overwrite config_device_uuid.
      copyMembers(meta["target_version"], record);
      copyMembers(spec, record);

      const bool dnw = spec.isObject() && spec["device_spec"].isObject() && spec["device_spec"].isMember("mount_map");
      record["is_dnw"] = dnw;
      std::string prefix;
      // The prefix is the first object's uuid up to its last slash, and data_uuid is the last
      // segment of that prefix. So "a/b/c" gives image_prefix "a/b" and data_uuid "b"; with no
      // slash, both are the whole uuid.
      const Json::Value& objects = meta["target_objects"];
      if (objects.isArray() && !objects.empty() && objects[0].isObject() && objects[0]["object_uuid"].isString()) {
        prefix = objects[0]["object_uuid"].asString();
        const size_t slash = prefix.rfind('/');
        if (slash != std::string::npos) prefix.resize(slash);
      }
      record["image_prefix"] = prefix;
      const size_t slash = prefix.rfind('/');
      record["data_uuid"] = slash == std::string::npos ? prefix : prefix.substr(slash + 1);
      // For such a device, the mount_map from target_device replaces the one just copied from the
      // spec.
      if (dnw && device.isObject()) record["device_spec"]["mount_map"] = device["mount_map"];
      repacked.append(record);
    }
  }
  reply["versions"] = repacked;
}

// The checks run in order. A version whose only location is on a NAS server is refused first.
// Next, a device_spec member makes it choosable, and then a stored disable_reason is returned.
// Otherwise the reason has one line per namespace error, naming the host of the first location
// with that namespace, or an empty host if none matches.
bool versionChoosable(const Json::Value& version, QString& reason) {
  const Json::Value& locations = version["locations"];
  if (locations.isArray() && locations.size() == 1 && locations[0].isObject() &&
      locations[0]["backupServerInfo"].isObject() && locations[0]["backupServerInfo"]["type"].isString() &&
      locations[0]["backupServerInfo"]["type"].asString() == "NAS") {
    LOG_INFO(COMPONENT, "version only on nas, skip");
    reason = StrTable::LoadStr(119);
    return false;
  }
  if (version.isMember("device_spec")) return true;
  if (!version.isMember("disable_reason")) {
    QStringList lines;
    const Json::Value& errors = version["namespaceSpecError"];
    if (errors.isObject()) {
      for (const std::string& name : errors.getMemberNames()) {
        std::string host;
        if (locations.isArray()) {
          for (const Json::Value& location : locations) {
            if (location.isObject() && location["namespace"].isString() && location["namespace"].asString() == name) {
              const Json::Value& server = location["backupServerInfo"];
              host = server.isObject() && server["hostName"].isString() ? server["hostName"].asString() : "";
              break;
            }
          }
        }
        lines << StrTable::LoadStr(150).arg(QString::fromStdString(host), toNamespaceErrorReason(errors[name]));
      }
    }
    reason = lines.join(QLatin1Char('\n'));
    return false;
  }
  reason = QString::fromStdString(version["disable_reason"].asString());
  return false;
}

// A known errorCode maps to a fixed text. Any other code, or a missing or non-int one, falls back
// to errorString, or to empty if that is missing.
QString toNamespaceErrorReason(const Json::Value& error) {
  const int code = error.isObject() && error["errorCode"].isInt() ? error["errorCode"].asInt() : 0;
  switch (code) {
    case 2001: return StrTable::LoadStr(161);
    case 0x4001: return StrTable::LoadStr(198);
    case 0x4004: return StrTable::LoadStr(163);
    case 0x4005: return StrTable::LoadStr(164);
    default:
      return QString::fromStdString(error.isObject() && error["errorString"].isString() ? error["errorString"].asString()
                                                                                          : std::string());
  }
}

// Appends " (n)", counting from 1, until the key is not a member; with "X" and "X (1)" taken, the
// result is "X (2)".
QString uniqueDisplayKey(const Json::Value& table, const QString& text) {
  QString key = text;
  for (int n = 1; table.isMember(key.toStdString()); ++n) key = text + QStringLiteral(" (%1)").arg(n);
  return key;
}
