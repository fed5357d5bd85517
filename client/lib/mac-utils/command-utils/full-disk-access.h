// Whether the service has been granted full disk access, read from the macOS
// privacy database. Free functions without state; any thread may call them.
#pragma once

#include <string>

// The macOS privacy database, an SQLite file owned by the system; read under
// the installation root (PathsImpl::rooted).
constexpr const char* kPrivacyDatabasePath = "/Library/Application Support/com.apple.TCC/TCC.db";
// The privacy service that stands for full disk access.
constexpr const char* kFullDiskAccessService = "kTCCServiceSystemPolicyAllFiles";

// True when full disk access counts as granted: the database at
// kPrivacyDatabasePath is missing (logged), or it is readable and
// serviceHasPermission allows kFullDiskAccessService. False when the file
// exists but cannot be opened for reading, or access is not allowed.
bool checkFullDiskAccess();
// As above, for the database at `databasePath`.
bool checkFullDiskAccess(const std::string& databasePath);

// True when the database at `databasePath`, opened read-only, holds for
// `service` and the program's bundle identifier (the path-table entry
// "vorarazedova_bundle_id") a first row whose auth_value is 2. Both texts
// travel as bound SQL parameters, so no character of them changes the query.
// Every failure (open, query, step) and every other answer is logged and
// gives false.
bool serviceHasPermission(const std::string& databasePath, const std::string& service);

// True when full disk access still has to be granted: the major number of
// DeviceInfo's OS version is 13 or more and checkFullDiskAccess() answers
// false. Before macOS 13 (or with an OS version that does not start with a
// number) answers false without reading the database.
bool needAllowFullDiskAccess();
// As above, for the database at `databasePath`.
bool needAllowFullDiskAccess(const std::string& databasePath);

// The major number at the start of a macOS version text ("14.2.1-x64-arm"
// gives 14): the decimal digits before the first non-digit; 0 when the text
// does not start with a digit or the number is too large.
int macOsMajorVersion(const std::string& version);
