/*
 * Turns the "workloads" array of a device-list answer into UIDeviceInfo rows, sorts those rows in
 * place by a text field or by backup time, and builds the footer for the paging bar.
 * parseDeviceList fills each row's name, backup time, type and address from the workload's
 * "status", "spec" and "mergeInfo" members and keeps the whole workload in record. The two sorts
 * read only fields that parsing filled, through textOf for text keys.
 */
#include "pages/device-list-model.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "log/log.h"
#include "quorkit/dpi-info.h"
#include "strings/str-table.h"

namespace {

constexpr const char* COMPONENT = "wizard_debug";

// `text` as an unsigned decimal number; false when it is empty, not a number
// or out of range.
bool toSeconds(const std::string& text, uint64_t& out) {
  // The digit check runs before strtoull because strtoull alone accepts leading spaces, a sign and
  // trailing text; "-5" would wrap to a huge value, while here it returns false.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  errno = 0;
  const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
  // errno is reset just before the call, so ERANGE here can only come from this conversion; a
  // 21-digit string saturates and is rejected, and out stays as it was.
  if (errno == ERANGE) return false;
  out = value;
  return true;
}

// The returned reference points into `device` or at the function-local static, so it stays valid
// while the sort compares; an unknown key reads as empty text.
const std::string& textOf(const UIDeviceInfo& device, const std::string& key) {
  static const std::string none;
  if (key == "device_name") return device.name;
  if (key == "backup_type") return device.type;
  if (key == "login_user") return device.loginUser;
  return none;
}

}  // namespace

std::vector<UIDeviceInfo> parseDeviceList(const Json::Value& response) {
  std::vector<UIDeviceInfo> devices;
  if (!response.isObject() || !response["workloads"].isArray()) return devices;
  for (const Json::Value& workload : response["workloads"]) {
    if (!workload.isObject() || !workload.isMember("status") || !workload.isMember("spec")) continue;
    const Json::Value& status = workload["status"];
    UIDeviceInfo device;
    device.name = status["hostName"].asString();
    std::string time;
    // The merged time wins unless it is null or "0": with mergeInfo "0" and status "1700000000"
    // the status time is used; with neither, time stays "" and is logged.
    const Json::Value& merged = workload["mergeInfo"]["lastSuccessBackupTime"];
    if (!merged.isNull() && merged.asString() != "0")
      time = merged.asString();
    else if (status.isMember("lastSuccessBackupTime"))
      time = status["lastSuccessBackupTime"].asString();
    // On failure toSeconds leaves lastBackupTime at its default 0.
    if (!toSeconds(time, device.lastBackupTime))
      LOG_ERROR(COMPONENT, "success time string format invalid: %s", time.c_str());
    device.type = workload["spec"]["workloadType"].asString();
    // Only the "PC" and "PS" types carry an address; any other type leaves it empty.
    if (device.type == "PC")
      device.address = status["configPc"]["privateIp"].asString();
    else if (device.type == "PS")
      device.address = status["configPs"]["privateIp"].asString();
    device.record = workload;
    devices.push_back(std::move(device));
  }
  return devices;
}

void sortDevicesByText(std::vector<UIDeviceInfo>& devices, bool ascending, const std::string& key) {
  if (key != "device_name" && key != "backup_type" && key != "login_user") return;
  // The C locale's collation compares code points and ignores numeric mode:
  // there, names are compared as English ones.
  QLocale locale;
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
  QCollator collator(locale);
  collator.setNumericMode(true);
  std::sort(devices.begin(), devices.end(), [&](const UIDeviceInfo& a, const UIDeviceInfo& b) {
    const QString left = QString::fromStdString(textOf(a, key));
    const QString right = QString::fromStdString(textOf(b, key));
    // Descending swaps the operands instead of negating the result, so equal texts compare false
    // both ways, as std::sort requires.
    return ascending ? collator.compare(left, right) < 0 : collator.compare(right, left) < 0;
  });
}

void sortDevicesByTime(std::vector<UIDeviceInfo>& devices, bool ascending) {
  std::sort(devices.begin(), devices.end(), [ascending](const UIDeviceInfo& a, const UIDeviceInfo& b) {
    return ascending ? a.lastBackupTime < b.lastBackupTime : a.lastBackupTime > b.lastBackupTime;
  });
}

QString deviceFooterText(int count) {
  QString text;
  // Zero and negative counts both take the no-data text; a count of 3 gives "3 " followed by text
  // 95.
  if (count < 1)
    text = StrTable::LoadStr(96);
  else if (count == 1)
    text = QString::number(count) + QLatin1Char(' ') + StrTable::LoadStr(23);
  else
    text = QString::number(count) + QLatin1Char(' ') + StrTable::LoadStr(95);
  return DPIinfo::getScaledStyleSheet(QStringLiteral("<div style='line-height: 16px;'>%1</div>").arg(text));
}
