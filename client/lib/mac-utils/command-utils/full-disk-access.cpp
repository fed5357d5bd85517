// The full-disk-access checks over the macOS privacy database.
#include "mac-utils/command-utils/full-disk-access.h"

#include <errno.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>

#include "log/log.h"
#include "mac-utils/command-utils/internal.h"
#include "paths/paths-impl.h"
#include "paths/paths.h"
#include "platform/mac/device-info/device-info.h"

using command_utils_internal::COMPONENT;

namespace {

// The first macOS that keeps full disk access in the privacy database.
constexpr int FIRST_MAJOR_WITH_PRIVACY_DATABASE = 13;

// The only value of auth_value that means allowed.
constexpr int AUTH_VALUE_ALLOWED = 2;

const char* const BUNDLE_ID_KEY = "vorarazedova_bundle_id";

// Parameters, never formatted text: the bundle identifier is a setting that
// may hold any character.
const char* const PERMISSION_QUERY = "SELECT auth_value FROM access WHERE service = ?1 AND client = ?2;";

}  // namespace

bool serviceHasPermission(const std::string& databasePath, const std::string& service) {
  const std::string bundleId = Paths::getInstance()->getExtendedPath(BUNDLE_ID_KEY);

  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(databasePath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  if (rc != SQLITE_OK) {
    LOG_ERROR(COMPONENT, "Failed to open database at '%s'. [%d] %s", databasePath.c_str(), rc,
              db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close(db);
    return false;
  }

  sqlite3_stmt* statement = nullptr;
  rc = sqlite3_prepare_v2(db, PERMISSION_QUERY, -1, &statement, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_bind_text(statement, 1, service.c_str(), -1, SQLITE_TRANSIENT);
  if (rc == SQLITE_OK) rc = sqlite3_bind_text(statement, 2, bundleId.c_str(), -1, SQLITE_TRANSIENT);
  if (rc != SQLITE_OK) {
    LOG_ERROR(COMPONENT, "getDeviceInfo: sqlite3_prepare_v2: %s (%d)", sqlite3_errmsg(db), rc);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return false;
  }

  bool allowed = false;
  rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) {
    const int value = sqlite3_column_int(statement, 0);
    if (value == AUTH_VALUE_ALLOWED)
      allowed = true;
    else
      LOG_INFO(COMPONENT, "get permission val %d, not allowed(2), bundle_id %s", value, bundleId.c_str());
  } else if (rc == SQLITE_DONE) {
    LOG_INFO(COMPONENT, "no service record '%s', no full disk access", bundleId.c_str());
  } else {
    LOG_ERROR(COMPONENT, "sqlite3_step: [%d] %s", rc, sqlite3_errmsg(db));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return allowed;
}

bool checkFullDiskAccess() { return checkFullDiskAccess(PathsImpl::rooted(kPrivacyDatabasePath)); }

bool checkFullDiskAccess(const std::string& databasePath) {
  LOG_INFO(COMPONENT, "checking for full disk access...");
  if (access(databasePath.c_str(), F_OK) != 0) {
    // Without the database the system has nothing to refuse.
    LOG_ERROR(COMPONENT, "WTF cannot access file '%s'", databasePath.c_str());
    return true;
  }
  // Without full disk access the system hides the database's content from us,
  // even though the file itself is visible.
  FILE* file = fopen(databasePath.c_str(), "r");
  if (!file) {
    LOG_INFO(COMPONENT, "fopen fail with errno %d", errno);
    return false;
  }
  fclose(file);
  return serviceHasPermission(databasePath, kFullDiskAccessService);
}

int macOsMajorVersion(const std::string& version) {
  int major = 0;
  size_t i = 0;
  for (; i < version.size() && version[i] >= '0' && version[i] <= '9'; ++i) {
    if (major > 100000) return 0;  // no macOS is numbered like this
    major = major * 10 + (version[i] - '0');
  }
  return i == 0 ? 0 : major;
}

bool needAllowFullDiskAccess() { return needAllowFullDiskAccess(PathsImpl::rooted(kPrivacyDatabasePath)); }

bool needAllowFullDiskAccess(const std::string& databasePath) {
  const int major = macOsMajorVersion(DeviceInfo::getInstance()->getOsVersion());
  if (major < FIRST_MAJOR_WITH_PRIVACY_DATABASE) return false;
  if (checkFullDiskAccess(databasePath)) return false;
  LOG_INFO(COMPONENT, "volume backup need full disk access!!");
  return true;
}
