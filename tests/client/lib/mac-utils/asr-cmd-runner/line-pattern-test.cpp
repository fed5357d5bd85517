// The line matcher of the unified-log diagnosis: the answers std::regex_match
// gives on short lines, and lines of any length on a small thread stack.
#include "mac-utils/log-cmd-runner/line-pattern.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "mac-utils/log-cmd-runner/log-cmd-runner.h"

namespace {

const char kInodePattern[] = ".*ek\\D*(\\d+)\\D*paddr.*";

// Runs `body` on a thread whose stack is `bytes` (a macOS secondary thread
// gets 512 KiB) and waits for it.
void onStackOf(size_t bytes, std::function<void()> body) {
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
  pthread_t thread;
  auto run = [](void* argument) -> void* {
    (*static_cast<std::function<void()>*>(argument))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, &body), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

// Whole-line match and groups as std::regex_match (ECMAScript) gives them
// (but for loops whose body matches the empty text, which the diagnosis'
// pattern has none of).
TEST(LinePattern, AnswersAsTheStandardMatcherOnShortLines) {
  const std::vector<std::string> patterns = {
      kInodePattern, "num=(\\d*)!", "(a|ab)(c|bcd)(d*)", "a*?(a*)", "(a+)(b)?", "[^x-z\\d]+", "x{2,3}y{2}",
      "(?:ab|a)+b", "^(\\w+)\\s(\\S+)$", "a.c", "[]a]*", "\\.\\*\\(", "(x)|(y)", "a{0,2}?a",
      "\\t[-a]+", "(ab)+?b*",
  };
  const std::vector<std::string> lines = {
      "",         "a",     "ab",   "abcd",   "aab",   "b",      "abbbb",    "xx",         "xxyy",
      "xxxyy",    "xxxxyy", "ab b", "hello world", "a\nc", "abc",   "aaab",     ".*(",        "x",
      "y",        "aa",    "\t-a-", "ababb", "num=12!", "num=!",
      "kernel disk4: apfs ek 8812 bad paddr 9", "ek 5 paddr", "ek paddr", "abcbcd",
  };
  for (const std::string& pattern : patterns) {
    LinePattern compiled;
    std::string error;
    ASSERT_TRUE(compiled.compile(pattern, error)) << pattern << ": " << error;
    const std::regex standard(pattern);
    EXPECT_EQ(compiled.groupCount(), standard.mark_count()) << pattern;
    for (const std::string& line : lines) {
      SCOPED_TRACE(pattern + " on '" + line + "'");
      std::smatch expected;
      const bool matches = std::regex_match(line, expected, standard);
      std::vector<LinePattern::Group> groups;
      ASSERT_EQ(compiled.matchWhole(line, groups), matches);
      if (!matches) continue;
      ASSERT_EQ(groups.size() + 1, expected.size());
      for (size_t g = 0; g < groups.size(); ++g) {
        EXPECT_EQ(groups[g].matched, expected[g + 1].matched) << "group " << g + 1;
        EXPECT_EQ(groups[g].text, expected[g + 1].str()) << "group " << g + 1;
      }
    }
  }
}

TEST(LinePattern, RefusesWhatItDoesNotTake) {
  for (const char* pattern : {"(unclosed", "a)", "[ab", "*a", "a**", "a{3,2}", "a{1001}", "(?=a)", "\\1", "\\b",
                              "\\x41", "a\\"}) {
    LinePattern compiled;
    std::string error;
    EXPECT_FALSE(compiled.compile(pattern, error)) << pattern;
    EXPECT_FALSE(error.empty()) << pattern;
    std::vector<LinePattern::Group> groups;
    EXPECT_FALSE(compiled.matchWhole("a", groups)) << pattern;
  }
  std::string deep;
  for (int i = 0; i < 500; ++i) deep += "(";
  LinePattern compiled;
  std::string error;
  EXPECT_FALSE(compiled.compile(deep + "a" + std::string(500, ')'), error));
}

// A line any local process may write: 100,000 characters, matched or not, on
// the stack of a macOS secondary thread.
TEST(LinePattern, LongLinesOnASmallStack) {
  const std::string filler(100000, 'e');
  const std::string hit = filler.substr(0, 50000) + " ek 4242 paddr " + filler.substr(0, 50000);
  std::vector<std::string> found;
  onStackOf(512 * 1024, [&] {
    LogCmdRunner runner;
    runner.setPatternCheck(kInodePattern);
    runner.addLogStr(filler + "\n");
    runner.addLogStr(std::string(50000, 'x') + "ek" + std::string(50000, '7') + "\n");  // no "paddr"
    runner.addLogStr(hit + "\n");
    found = runner.getFoundResults();
  });
  EXPECT_EQ(found, std::vector<std::string>{"4242"});
}

}  // namespace
