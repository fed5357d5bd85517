/*
 * Checks the kit's utility layer one call at a time: splitting and joining paths, writing JSON to
 * an owner-only file and reading it back, exceptions built from printf-style text,
 * unlimited-length sprintf, and the per-tag logger. Each logger test writes into its own temporary
 * directory and reads the files back after the logger is shut down. The last test uses a log
 * capture instead of files, collecting lines from several threads at once.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "kit/test-hooks.h"
#include "log/log.h"
#include "quorvex/exception.h"
#include "quorvex/fmt.h"
#include "quorvex/path.h"
#include "quorvex/util.h"
#include "tests/support/file-bytes.h"
#include "tests/support/temp-dir.h"

namespace {

// Each case lists what split() should give, including the empty path, which gives no parts.
TEST(KitPath, SplitAndJoin) {
  struct Case {
    std::string path;
    std::vector<std::string> parts;
  } cases[] = {
      {"", {}},
      {"/", {"/"}},
      {"/a/b", {"/", "a", "b"}},
      {"a//b/", {"a", "b"}},
  };
  // A leading slash becomes its own "/" part, while doubled and trailing slashes yield no empty
  // parts.
  for (const Case& c : cases) EXPECT_EQ(quorvex::Path(c.path).split(), c.parts) << c.path;

  quorvex::Path p("/var");
  p.join("log");
  EXPECT_EQ(p.str(), "/var/log");
  quorvex::Path q("/var/");
  // A slash on both sides of the join still gives a single separator.
  q.join("/log");
  EXPECT_EQ(q.str(), "/var/log");
}

TEST(KitFmt, DumpThenLoadAndFailures) {
  TempDir dir("kit-test");
  Json::Value doc;
  doc["a"] = "1";
  quorvex::fmt::jsonDump(dir / "f", doc);
  EXPECT_EQ(quorvex::fmt::jsonLoad(dir / "f"), doc);
  struct stat st;
  ASSERT_EQ(stat((dir / "f").c_str(), &st), 0);
  // Only the permission bits are compared: the dumped file must be readable and writable by its
  // owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // A missing file may fail with any std::exception, but text that is not JSON must raise the
  // kit's own exception type.
  EXPECT_THROW(quorvex::fmt::jsonLoad(dir / "missing"), std::exception);
  std::ofstream(dir / "bad") << "not json";
  EXPECT_THROW(quorvex::fmt::jsonLoad(dir / "bad"), quorvex::exception::Exception);
  EXPECT_THROW(quorvex::fmt::jsonDump(dir / "no/such/folder", doc), std::exception);
}

TEST(KitException, FormatsAndNamesItsType) {
  quorvex::exception::Exception e("code %d: %s", 7, "x");
  EXPECT_STREQ(e.what(), "code 7: x");
  EXPECT_EQ(e.getErrorCode(), 0);
  EXPECT_EQ(e.getStatus(), 13);
  EXPECT_TRUE(e.getParams().isObject());
  EXPECT_EQ(e.getExceptionName(), "quorvex::exception::Exception");
}

TEST(KitSprintf, LongTextIsNotCut) {
  std::string big(5000, 'x');
  // 5000 characters plus the two angle brackets: the result must be exactly 5002 long, with
  // nothing cut.
  EXPECT_EQ(quorvex::util::sprintf("<%s>", big.c_str()).size(), 5002u);
}

TEST(KitLogger, WritesPrefixedLinesPerTagAndHonoursLevel) {
  TempDir dir("kit-test");
  // Each tag gets its own file and level; the cmd_runner tag is opened at debug level, so its
  // debug line is kept while the default tag drops LOG_DEBUG.
  ASSERT_EQ(Logger::Initialize(Logger::DEFAULT_TAG, dir / "log.txt"), 0);
  ASSERT_EQ(Logger::Initialize("cmd_runner", dir / "cmd.txt", Logger::LEVEL_DEBUG), 0);
  LOG_INFO("default_component", "hello %d", 42);
  LOG_DEBUG("default_component", "hidden");
  LOG_TAG_DEBUG("cmd_runner", "default_component", "shown");
  Logger::Destroy();

  std::string text = readFileBytes(dir / "log.txt");
  // Each line starts with the level in brackets and the calling source file's name.
  EXPECT_NE(text.find("[INFO][kit-test.cpp:"), std::string::npos) << text;
  EXPECT_NE(text.find("hello 42"), std::string::npos);
  EXPECT_EQ(text.find("hidden"), std::string::npos);
  EXPECT_NE(readFileBytes(dir / "cmd.txt").find("[DEBUG]"), std::string::npos);
}

TEST(KitLogger, RefusesToFollowALink) {
  TempDir dir("kit-test");
  ASSERT_EQ(symlink((dir / "target").c_str(), (dir / "log.txt").c_str()), 0);
  EXPECT_EQ(Logger::Initialize("linked", dir / "log.txt"), -1);
  // Initialize must fail without creating the file the link points to.
  EXPECT_NE(access((dir / "target").c_str(), F_OK), 0);
}

TEST(KitLogger, CaptureSeesEveryThread) {
  kit::testing::LogCapture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < 100; ++i) LOG_WARN("default_component", "line");
    });
  for (auto& t : threads) t.join();
  // Four threads writing 100 warnings each must give exactly 400 captured lines carrying the
  // warning level tag.
  EXPECT_EQ(capture.count("[WARNIN]"), 400u);
}

}  // namespace
