// The device and backup version the user chose.
#pragma once

#include <cstdint>
#include <string>

namespace Recovery {

// The chosen device; the wizard's own record, unrelated to the host
// description of the shared library. Plain value type; not synchronised.
struct DeviceInfo {
  uint64_t device_id = 0;
  std::string workload_uid;
  std::string id;
  std::string device_name;
  std::string device_namespace;  // "namespace"
  bool is_nas = false;           // the device's backups lie on an appliance
};

// The chosen backup version. Plain value type; not synchronised.
struct TaskVersionInfo {
  std::string version_uuid;
  int status = 0;
  int64_t time_start = 0;
  int64_t time_end = 0;
  bool locked = false;
  std::string os_name;
  std::string data_uuid;
  bool is_dnw = false;
  std::string image_prefix;
  std::string config_device_uuid;
};

}  // namespace Recovery
