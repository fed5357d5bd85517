// The full-disk-access checks against privacy databases made by the test.
#include "mac-utils/command-utils/full-disk-access.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kit/test-hooks.h"
#include "paths/paths.h"
#include "platform/mac/device-info/device-info.h"
#include "tests/support/scripted-executor.h"
#include "tests/support/temp-dir.h"

namespace {

// Service name that every test row and every lookup uses. FullDiskAccessConstantsTest pins
// kFullDiskAccessService to this same text, so checkFullDiskAccess looks up rows built with it.
const std::string SERVICE = "kTCCServiceSystemPolicyAllFiles";
// Bundle identifier that SetUp installs into Paths. Rows whose client equals it are the program's
// own rows; rows for any other client must be ignored.
const std::string BUNDLE_ID = "com.corvessa.recovery.daemon";

// A path table whose only entry is the bundle identifier.
class BundleIdPaths : public Paths::Impl {
 public:
  explicit BundleIdPaths(std::string bundleId) : bundleId_(std::move(bundleId)) {}
  std::string getWorkingSpacePath() override { return std::string(); }
  std::string getAppFolderPath() override { return std::string(); }
  std::string getTmpPath() override { return std::string(); }
  std::string getDedupRepo() override { return std::string(); }
  std::string getCertPath() override { return std::string(); }
  std::string getRunningFilePath() override { return std::string(); }
  // Only this exact key yields the identifier. Any other key returns the empty string, as every
  // other path in this table does.
  std::string getExtendedPath(const std::string& key) override {
    return key == "vorarazedova_bundle_id" ? bundleId_ : std::string();
  }

 private:
  std::string bundleId_;
};

struct Row {
  std::string service;
  std::string client;
  // Written to auth_value. OnlyAuthValueTwoAllows shows that only the value 2 counts as
  // permission.
  int authValue;
};

// Writes a privacy database holding `rows` in its table access (the columns
// the check reads, and one it does not).
void makeDatabase(const std::string& path, const std::vector<Row>& rows) {
  sqlite3* db = nullptr;
  // ASSERT_* inside a void helper returns only from this helper, not from the calling test. A
  // failed setup therefore leaves the test running against a partial database.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE access (service TEXT NOT NULL, client TEXT NOT NULL, "
                         "client_type INTEGER NOT NULL DEFAULT 0, auth_value INTEGER NOT NULL);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // One prepared insert serves every row. sqlite3_reset after each step readies it for new
  // bindings, and SQLITE_TRANSIENT makes SQLite take its own copy of each text, so the Row strings
  // need not outlive the call.
  sqlite3_stmt* insert = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO access (service, client, auth_value) VALUES (?, ?, ?);", -1, &insert,
                               nullptr),
            SQLITE_OK);
  for (const Row& row : rows) {
    sqlite3_bind_text(insert, 1, row.service.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, row.client.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 3, row.authValue);
    ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
}

class PrivacyDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.ok());
    useBundleId(BUNDLE_ID);
  }
  void TearDown() override {
    // Resets the Paths singleton with nullptr after each test, because SetUp and useBundleId
    // install a new BundleIdPaths every time.
    Paths::getInstance()->initialize(nullptr);
    // socketFd stays -1 unless unopenableFile made a socket, so only a real descriptor is closed.
    if (socketFd >= 0) close(socketFd);
  }

  // May be called again mid-test to switch identifiers. Each call gives the singleton a fresh
  // BundleIdPaths.
  void useBundleId(const std::string& bundleId) { Paths::getInstance()->initialize(new BundleIdPaths(bundleId)); }

  // A file that exists but that open() refuses even to root: a bound socket.
  std::string unopenableFile() {
    const std::string path = dir / "TCC.db";
    socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than sun_path. The zero-initialised address supplies the
    // terminator. A longer path would be cut short, which is why dir uses a short base.
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    // bind creates the socket file at path. The file then exists but cannot be opened as a regular
    // file until TearDown closes socketFd.
    EXPECT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    return path;
  }

  std::string database(const std::vector<Row>& rows) {
    // The counter gives each database a new name, for example TCC-1.db then TCC-2.db. Several
    // databases in one test never overwrite each other, nor the TCC.db socket.
    const std::string path = dir / ("TCC-" + std::to_string(++made) + ".db");
    makeDatabase(path, rows);
    return path;
  }

  // Short, so that the socket path fits.
  TempDir dir{"full-disk-access-test", TempDir::kShortBase};
  int socketFd = -1;
  int made = 0;
  // Collects log lines for the whole test. Loops that check a line per case open a nested capture
  // instead.
  kit::testing::LogCapture logs;
};

// Each case gets its own database and checks the answer. Denials also check a log line. Access is
// allowed only by auth_value 2 on a row with both the program's client and the full-disk service.
TEST_F(PrivacyDatabaseTest, OnlyAuthValueTwoAllows) {
  struct Case {
    std::vector<Row> rows;
    bool allowed;
    const char* line;
  };
  // contains matches a substring, so some cases check only the start of the line. In the last
  // case, a granting row placed after non-matching rows with value 0 is still found.
  const Case cases[] = {
      {{{SERVICE, BUNDLE_ID, 2}}, true, nullptr},
      {{{SERVICE, BUNDLE_ID, 0}}, false, "get permission val 0, not allowed(2), bundle_id com.corvessa.recovery.daemon"},
      {{{SERVICE, BUNDLE_ID, 3}}, false, "get permission val 3, not allowed(2), bundle_id com.corvessa.recovery.daemon"},
      {{{SERVICE, BUNDLE_ID, 1}}, false, "get permission val 1, not allowed(2)"},
      {{}, false, "no service record 'com.corvessa.recovery.daemon', no full disk access"},
      // Rows of other services and other programs are not ours.
      {{{"kTCCServiceCamera", BUNDLE_ID, 2}, {SERVICE, "com.other.app", 2}}, false, "no service record"},
      {{{"kTCCServiceCamera", BUNDLE_ID, 0}, {SERVICE, "com.other.app", 0}, {SERVICE, BUNDLE_ID, 2}}, true, nullptr},
  };
  for (const Case& c : cases) {
    // A capture per case, so a line logged by an earlier case cannot satisfy this one. For
    // example, "no service record" is expected by two cases.
    kit::testing::LogCapture caseLogs;
    EXPECT_EQ(serviceHasPermission(database(c.rows), SERVICE), c.allowed) << c.rows.size() << " rows";
    if (c.line) {
      EXPECT_TRUE(caseLogs.contains(c.line)) << c.line;
    }
  }
}

TEST_F(PrivacyDatabaseTest, BundleIdWithQuotesFindsItsOwnRowOnly) {
  // Formatted into the SQL text, this identifier would turn the query into
  // "client = 'x' OR auth_value = 2 OR ''" and match the other program's row.
  const std::string crafted = "x' OR auth_value = 2 OR '";
  useBundleId(crafted);
  // The other program's row grants and the crafted client's own row denies. A true answer could
  // only come from reading the wrong row.
  const std::string path = database({{SERVICE, "com.other.app", 2}, {SERVICE, crafted, 0}});
  EXPECT_FALSE(serviceHasPermission(path, SERVICE));
  EXPECT_TRUE(logs.contains("get permission val 0, not allowed(2), bundle_id " + crafted));

  // A quote inside an identifier is no syntax error either: the row is found.
  useBundleId("com.o'brien.agent");
  EXPECT_TRUE(serviceHasPermission(database({{SERVICE, "com.o'brien.agent", 2}}), SERVICE));
  // No prepare error is logged, so the quote inside the identifier did not break the statement.
  EXPECT_FALSE(logs.contains("sqlite3_prepare_v2"));
}

TEST_F(PrivacyDatabaseTest, DatabaseIsOpenedReadOnly) {
  // A read-write open would create an empty database here.
  const std::string missing = dir / "missing.db";
  EXPECT_FALSE(serviceHasPermission(missing, SERVICE));
  // The missing file must still not exist after the check.
  EXPECT_NE(access(missing.c_str(), F_OK), 0);
  // SQLite's open result code, 14 (SQLITE_CANTOPEN), is logged in brackets after the quoted path.
  EXPECT_TRUE(logs.contains("Failed to open database at '" + missing + "'. [14]"));
}

TEST_F(PrivacyDatabaseTest, UnreadableDatabasesAnswerFalse) {
  const std::string notDatabase = dir / "not.db";
  // SQLite accepts the open of this text file. The failure appears only at prepare, as the
  // expected line shows.
  std::ofstream(notDatabase) << "this is no SQLite file, but long enough to have a header of sorts........\n";
  EXPECT_FALSE(serviceHasPermission(notDatabase, SERVICE));
  // Both prepare failures are logged with the prefix getDeviceInfo, followed by SQLite's message
  // and result code.
  EXPECT_TRUE(logs.contains("getDeviceInfo: sqlite3_prepare_v2: file is not a database (26)"));

  const std::string noTable = dir / "empty.db";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(noTable.c_str(), &db), SQLITE_OK);
  // A valid database that lacks the access table, so the query fails with result code 1.
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE other (x INTEGER);", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  EXPECT_FALSE(serviceHasPermission(noTable, SERVICE));
  EXPECT_TRUE(logs.contains("getDeviceInfo: sqlite3_prepare_v2: no such table: access (1)"));
}

// Covers three file states. A path that cannot be reached counts as access granted. An existing
// file that fopen refuses counts as no access. A readable database is decided by its rows.
TEST_F(PrivacyDatabaseTest, CheckFullDiskAccessByFileState) {
  const std::string missing = dir / "gone/TCC.db";
  EXPECT_TRUE(checkFullDiskAccess(missing));
  EXPECT_TRUE(logs.contains("checking for full disk access..."));
  EXPECT_TRUE(logs.contains("WTF cannot access file '" + missing + "'"));

  EXPECT_FALSE(checkFullDiskAccess(unopenableFile()));
  EXPECT_TRUE(logs.contains("fopen fail with errno 6"));  // ENXIO

  EXPECT_TRUE(checkFullDiskAccess(database({{SERVICE, BUNDLE_ID, 2}})));
  EXPECT_FALSE(checkFullDiskAccess(database({{SERVICE, BUNDLE_ID, 0}})));
  // The service looked up is full disk access, not another.
  EXPECT_FALSE(checkFullDiskAccess(database({{"kTCCServiceAccessibility", BUNDLE_ID, 2}})));
}

// Only leading decimal digits count. Text that does not start with a digit gives 0, as does a
// number too large for int.
TEST(MacOsMajorVersionTest, DigitsAtTheStart) {
  struct Case {
    const char* text;
    int major;
  };
  const Case cases[] = {
      {"14.2.1-x64-arm", 14}, {"13.6-x64-intel", 13}, {"12.7.4", 12}, {"13", 13},   {"13-x64-arm", 13},
      {"10.15.7", 10},        {"", 0},                {"x13.1", 0},   {".13", 0},   {"99999999999999.1", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(macOsMajorVersion(c.text), c.major) << c.text;
}

// Describes the host to DeviceInfo: macOS `version` on Apple silicon.
void describeHost(const std::string& version) {
  // Scripts the five commands that DeviceInfo::initialize runs. getOsVersion then joins the
  // product version with "-x64-arm", for example "14.2.1-x64-arm". macOsMajorVersion reads that as
  // 14.
  auto executor = std::make_shared<ScriptedExecutor>();
  executor->expect("sysctl -n kern.osproductversion", 0, version + "\n")
      .expect("sysctl -n kern.version", 0,
              "Darwin Kernel Version 23.2.0: Wed Nov 15 21:53:18 PST 2023; root:xnu-10002.61.3~2/RELEASE_ARM64_T6000\n")
      .expect("sysctl -n hw.model", 0, "Mac14,2\n")
      .expect("sw_vers -productName", 0, "macOS\n")
      .expect("system_profiler SPHardwareDataType | grep Serial | cut -d ':' -f2 | cut -d ' ' -f2", 0, "C02XK0ABCDEF\n");
  ASSERT_EQ(DeviceInfo::getInstance()->initialize(executor), 0);
  ASSERT_EQ(DeviceInfo::getInstance()->getOsVersion(), version + "-x64-arm");
}

using NeedFullDiskAccessTest = PrivacyDatabaseTest;

// Below major version 13, needAllowFullDiskAccess answers false without checking at all. Even the
// unopenable file gives false, and the checking line never appears.
TEST_F(NeedFullDiskAccessTest, BeforeMacOs13TheDatabaseIsNotRead) {
  const std::string unopenable = unopenableFile();
  for (const char* version : {"12.7.4", "11.7", "10.15.7"}) {
    describeHost(version);
    kit::testing::LogCapture caseLogs;
    EXPECT_FALSE(needAllowFullDiskAccess(unopenable)) << version;
    EXPECT_FALSE(caseLogs.contains("checking for full disk access...")) << version;
  }
}

// From 13 on, the answer is the opposite of checkFullDiskAccess. Missing and allowed files need
// nothing; unopenable and denied files need access. The warning line appears exactly when access
// is needed, including at two-digit majors such as 26.
TEST_F(NeedFullDiskAccessTest, FromMacOs13TheDatabaseDecides) {
  const std::string unopenable = unopenableFile();
  const std::string allowed = database({{SERVICE, BUNDLE_ID, 2}});
  const std::string denied = database({{SERVICE, BUNDLE_ID, 0}});
  const std::string missing = dir / "missing.db";
  struct Case {
    const char* version;
    std::string path;
    bool need;
  };
  const Case cases[] = {
      {"13.0", unopenable, true}, {"13.6.1", missing, false}, {"14.2.1", allowed, false},
      {"14.2.1", denied, true},   {"15.1", unopenable, true}, {"26.0", denied, true},
  };
  for (const Case& c : cases) {
    describeHost(c.version);
    kit::testing::LogCapture caseLogs;
    EXPECT_EQ(needAllowFullDiskAccess(c.path), c.need) << c.version << " " << c.path;
    EXPECT_TRUE(caseLogs.contains("checking for full disk access...")) << c.version;
    EXPECT_EQ(caseLogs.contains("volume backup need full disk access!!"), c.need) << c.version << " " << c.path;
  }
}

TEST(FullDiskAccessConstantsTest, FixedNames) {
  EXPECT_STREQ(kPrivacyDatabasePath, "/Library/Application Support/com.apple.TCC/TCC.db");
  EXPECT_STREQ(kFullDiskAccessService, "kTCCServiceSystemPolicyAllFiles");
}

}  // namespace
