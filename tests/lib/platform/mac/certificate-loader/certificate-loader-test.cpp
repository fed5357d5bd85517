/*
 * Tests CertificateLoader::syncNow against the `security` program found first on PATH, steered by
 * environment variables. The fixture points HOME at a temporary folder, writes a test CA file
 * named in CORVESSA_TEST_CA and has the tool log its arguments one per line. The cases check that
 * the bundle is the system CA file followed by the test CA, rewritten whole on each run with no
 * ".tmp" left, that an empty export warns and keeps an earlier bundle, and that an unwritable
 * target returns -1.
 */
#include "platform/mac/certificate-loader/certificate-loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

#include "kit/test-hooks.h"
#include "tests/support/file-bytes.h"
#include "tests/support/temp-dir.h"

namespace {

using ::testing::ElementsAre;

// A missing file gives an empty list, since the first getline fails.
std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// A temporary home with the stand-in `security` first on PATH; restores the
// environment it changed.
class CertificateLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.ok());
    for (const char* name : {"PATH", "HOME", "CORVESSA_TEST_CA", "CORVESSA_SECURITY_FAIL",
                             "CORVESSA_SECURITY_ARGS_LOG"}) {
      const char* value = getenv(name);
      // The flag records whether the variable existed, so TearDown can unset one that was absent
      // instead of setting it to an empty string.
      saved_[name] = value ? std::make_pair(true, std::string(value)) : std::make_pair(false, std::string());
    }
    // The tool folder goes first so its `security` is found before any other.
    setenv("PATH", (std::string(SECURITY_TOOL_DIR) + ":" + saved_["PATH"].second).c_str(), 1);
    setenv("HOME", folder_.path().c_str(), 1);
    // Every test starts with the tool working; a test that wants a failure sets the mode itself.
    unsetenv("CORVESSA_SECURITY_FAIL");
    testCa_ = folder_ / "test-ca.pem";
    // Not a real certificate; checks compare its bytes or look for "TESTCA".
    std::ofstream(testCa_) << "-----BEGIN CERTIFICATE-----\nTESTCA\n-----END CERTIFICATE-----\n";
    setenv("CORVESSA_TEST_CA", testCa_.c_str(), 1);
    argsLog_ = folder_ / "security-args";
    setenv("CORVESSA_SECURITY_ARGS_LOG", argsLog_.c_str(), 1);
  }
  void TearDown() override {
    for (const auto& entry : saved_) {
      if (entry.second.first)
        setenv(entry.first.c_str(), entry.second.second.c_str(), 1);
      else
        unsetenv(entry.first.c_str());
    }
  }

  TempDir folder_{"certificate-loader"};
  std::string testCa_;
  std::string argsLog_;
  std::map<std::string, std::pair<bool, std::string>> saved_;
};

TEST_F(CertificateLoaderTest, WritesTheSystemBundleAndTheTestCertificateAnew) {
  // The space and apostrophe in the folder name make sure the path reaches the tool and the file
  // intact.
  const std::string target = folder_ / "daemon dir's/certs.pem";
  ASSERT_EQ(mkdir((folder_ / "daemon dir's").c_str(), 0755), 0);
  // Stale content shows that the run replaces the file rather than appending to it.
  std::ofstream(target) << "stale content of an earlier run\n";

  CertificateLoader loader(target);
  loader.addAdditional(folder_ / "extra one.keychain");
  kit::testing::LogCapture log;
  ASSERT_EQ(loader.syncNow(), 0);

  const std::string expected = readFileBytes("/etc/ssl/certs/ca-certificates.crt") + readFileBytes(testCa_);
  EXPECT_EQ(readFileBytes(target), expected);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_NE(access((target + ".tmp").c_str(), F_OK), 0);
  // Order checked: system roots, system keychain, the login keychain under the test HOME, the
  // added keychain, then "--".
  EXPECT_THAT(readLines(argsLog_),
              ElementsAre("find-certificate", "-a", "-p", "/System/Library/Keychains/SystemRootCertificates.keychain",
                          "/Library/Keychains/System.keychain", folder_ / "Library/Keychains/login.keychain-db",
                          folder_ / "extra one.keychain", "--"));

  // Each run starts from scratch rather than appending.
  ASSERT_EQ(loader.syncNow(), 0);
  // A second run gives the same bytes, not the bundle twice.
  EXPECT_EQ(readFileBytes(target), expected);
}

TEST_F(CertificateLoaderTest, WithoutAnEarlierFileNothingIsRemovedOrLogged) {
  CertificateLoader loader(folder_ / "certs.pem");
  kit::testing::LogCapture log;
  ASSERT_EQ(loader.syncNow(), 0);
  EXPECT_TRUE(log.lines().empty());
}

// A Mac whose keychains give nothing still starts: a warning, the bundle of an
// earlier run (if any) kept as it was.
TEST_F(CertificateLoaderTest, AnExportOfNothingWarnsAndKeepsTheEarlierBundle) {
  struct Case {
    const char* name;
    const char* failMode;  // nullptr: the stand-in works
    bool toolOnPath;
    bool earlierBundle;
  };
  const std::vector<Case> cases = {
      {"security finds nothing", "nothing", true, true},
      {"security finds nothing, first run", "nothing", true, false},
      {"security is not installed", nullptr, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.failMode)
      setenv("CORVESSA_SECURITY_FAIL", c.failMode, 1);
    else
      unsetenv("CORVESSA_SECURITY_FAIL");
    // Without the tool, PATH holds only the temporary folder, where no `security` exists; TearDown
    // restores the saved PATH.
    setenv("PATH", c.toolOnPath ? SECURITY_TOOL_DIR : folder_.path().c_str(), 1);
    const std::string target = folder_ / "certs.pem";
    ::unlink(target.c_str());
    if (c.earlierBundle) std::ofstream(target) << "earlier bundle\n";
    CertificateLoader loader(target);
    kit::testing::LogCapture log;
    EXPECT_EQ(loader.syncNow(), 0);
    EXPECT_TRUE(log.contains("no certificate exported"));
    // The file exists afterwards exactly when one existed before: a first run with nothing
    // exported creates none.
    EXPECT_EQ(access(target.c_str(), F_OK) == 0, c.earlierBundle);
    if (c.earlierBundle) {
      EXPECT_EQ(readFileBytes(target), "earlier bundle\n");
    }
  }
}

TEST_F(CertificateLoaderTest, AMissingLoginKeychainStillExportsTheOthers) {
  setenv("CORVESSA_SECURITY_FAIL", "missing-keychain", 1);
  const std::string target = folder_ / "certs.pem";
  CertificateLoader loader(target);
  kit::testing::LogCapture log;
  EXPECT_EQ(loader.syncNow(), 0);
  EXPECT_NE(readFileBytes(target).find("TESTCA"), std::string::npos);
  EXPECT_TRUE(log.contains("keeping the certificates it exported"));
}

TEST_F(CertificateLoaderTest, ABundleThatCannotBeWrittenIsAFailure) {
  // A folder in the target's place cannot be replaced by the new file.
  const std::string target = folder_ / "certs.pem";
  // A folder with a file in it stands where the bundle goes; the file also shows the folder is
  // left untouched.
  ASSERT_EQ(mkdir(target.c_str(), 0755), 0);
  std::ofstream(target + "/keep") << "x";
  CertificateLoader loader(target);
  kit::testing::LogCapture log;
  EXPECT_EQ(loader.syncNow(), -1);
  EXPECT_TRUE(log.contains("cannot write " + target));
  EXPECT_EQ(readFileBytes(target + "/keep"), "x");
  // The failed run leaves no ".tmp" file behind.
  EXPECT_NE(access((target + ".tmp").c_str(), F_OK), 0);
}

}  // namespace
