// The stored record of which device this is at the backup server and where the
// backup server is.
#pragma once

#include <cstdint>
#include <string>

// A plain value; copy it freely. The service reads only `device_id` and `dp_ip`.
struct ConnectionInfo {
  uint64_t device_id = 0;
  std::string username;
  std::string main_account_id;
  std::string account_type;
  std::string login_user;
  std::string email;
  int backup_role = 0;
  std::string dp_name;
  std::string dp_ip;  // when not empty, all three server URLs

  // Reads the stored JSON form (one member per field, same names): each member
  // the object holds with a usable type replaces this record's ("device_id"
  // without loss up to 2^64-1); missing members, members of an unusable type and
  // text that is not a JSON object change nothing. Never throws.
  void fromJsonStr(const std::string& text);
};
