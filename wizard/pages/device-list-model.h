// The rows of the device list: the workloads of the "list_device" answer as
// the page shows and sorts them.
#pragma once

#include <json/json.h>

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// One backed-up workload. A value type.
struct UIDeviceInfo {
  std::string name;
  uint64_t lastBackupTime = 0;  // seconds since the epoch; 0: none
  std::string address;
  std::string loginUser;  // never filled
  std::string type;
  Json::Value record;  // the workload as received
};

// The workloads of `response` that have both "status" and "spec", in order;
// empty when "workloads" is missing or no array. A backup time that is not a
// decimal number is logged and left 0. Throws Json::LogicError when a member
// has an unexpected JSON type. Thread-safe.
std::vector<UIDeviceInfo> parseDeviceList(const Json::Value& response);

// Sorts `devices` by the text of `key` ("device_name", "backup_type",
// "login_user") in numeric collation of the default locale (host2 before
// host10); any other key leaves the order as it comes. Not stable.
void sortDevicesByText(std::vector<UIDeviceInfo>& devices, bool ascending, const std::string& key);
// Sorts `devices` by their last backup time. Not stable.
void sortDevicesByTime(std::vector<UIDeviceInfo>& devices, bool ascending);

// The paging bar's footer for `count` items ("No data", "1 Item", "N Items"),
// scaled for the screen.
QString deviceFooterText(int count);
