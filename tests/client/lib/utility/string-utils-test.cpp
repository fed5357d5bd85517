/*
 * Table tests for the string helpers: split, trim, replace, formatPlaceholder, shell quoting and
 * percentEncode. The shell quoting is checked by running each quoted word through /bin/sh and
 * reading back what the shell received.
 */
#include "utility/string-utils.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "kit/test-hooks.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(Split, DropsEmptyPiecesAtEveryPlace) {
  struct Case {
    std::string text, separator;
    Pieces pieces;
  } cases[] = {
      {"a\n\nb\n", "\n", {"a", "b"}},
      {"", "\n", {}},
      {"abc", ",", {"abc"}},
      {",,a,,b,,", ",", {"a", "b"}},
      {"a::b:c", "::", {"a", "b:c"}},
      {"::::", "::", {}},
      {"x", "", {"x"}},  // an empty separator cannot split; must not loop for ever
      {"", "", {}},
  };
  // A separator longer than one character splits only at full matches, so "a::b:c" gives "a" and
  // "b:c".
  for (const Case& c : cases) EXPECT_EQ(split(c.text, c.separator), c.pieces) << "[" << c.text << "]";
}

TEST(Trim, RemovesGivenCharactersAtBothEnds) {
  const std::string blanks = " \t\n\r";
  struct Case {
    std::string text, characters, expected;
  } cases[] = {
      {" \tx \n", blanks, "x"},
      {"   ", blanks, ""},
      {"", blanks, ""},
      {" a b ", blanks, "a b"},
      {"xxaxx", "x", "a"},
      {"abc", "", "abc"},
  };
  // An empty character set leaves the text unchanged.
  for (const Case& c : cases) EXPECT_EQ(trim(c.text, c.characters), c.expected) << "[" << c.text << "]";
}

TEST(Replace, FirstOccurrenceOnly) {
  struct Case {
    std::string text, pattern, replacement, expected;
    int result;
  } cases[] = {
      {"/api/:id/:id", ":id", "7", "/api/7/:id", 0},
      {"/api/x", ":id", "7", "/api/x", -1},
      {"abc", "", "X", "Xabc", 0},
      {"", "a", "b", "", -1},
      {"aaa", "aa", "b", "ba", 0},
  };
  for (const Case& c : cases) {
    // out starts as "stale" and always ends as the expected text, so a miss (-1) still writes the
    // unchanged input. An empty pattern matches at the front, and "aaa" with "aa" replaces the
    // leftmost match.
    std::string out = "stale";
    EXPECT_EQ(replace(c.text, c.pattern, c.replacement, out), c.result) << c.text;
    EXPECT_EQ(out, c.expected) << c.text;
  }
}

TEST(Replace, InPlaceAndMissingPatternLogged) {
  kit::testing::LogCapture log;
  std::string path = "/workload/:namespaceId/:workloadId";
  // The same string serves as input and output.
  EXPECT_EQ(replace(path, ":namespaceId", "ns", path), 0);
  EXPECT_EQ(replace(path, ":workloadId", "w1", path), 0);
  EXPECT_EQ(path, "/workload/ns/w1");
  EXPECT_EQ(replace(path, ":zone", "eu", path), -1);
  EXPECT_EQ(path, "/workload/ns/w1");
  ASSERT_EQ(log.lines().size(), 1u);
  // Only the missing pattern is logged, once, at debug level 7.
  EXPECT_EQ(log.lines()[0].level, 7);
  EXPECT_EQ(log.lines()[0].component, "utility_debug");
  EXPECT_NE(log.lines()[0].text.find("[DEBUG]"), std::string::npos);
  EXPECT_NE(log.lines()[0].text.find("Failed to find pattern: :zone\n"), std::string::npos);
}

TEST(FormatPlaceholder, FillsBracedNames) {
  auto one = [](const std::string&) { return std::string("1"); };
  auto echo = [](const std::string& name) { return "<" + name + ">"; };
  struct Case {
    std::string text;
    std::function<std::string(const std::string&)> lookup;
    std::string expected;
  } cases[] = {
      {"a{x}b{y", one, "a1b{y"},
      {"{a}{b}", echo, "<a><b>"},
      {"}x{", echo, "}x{"},
      {"{a{b}c}", echo, "<a{b>c}"},
      {"{}", echo, "<>"},
      {"plain", echo, "plain"},
      {"", echo, ""},
  };
  // A name runs from a "{" to the first "}" after it, so "{a{b}c}" looks up "a{b", and "{}" looks
  // up an empty name. An unclosed "{" and a stray "}" are kept as written.
  for (const Case& c : cases) EXPECT_EQ(formatPlaceholder(c.text, c.lookup), c.expected) << c.text;
}

TEST(FormatPlaceholder, LookupExceptionsReachTheCaller) {
  auto fail = [](const std::string& name) -> std::string { throw std::runtime_error(name); };
  // Exceptions from the lookup are not caught.
  EXPECT_THROW(formatPlaceholder("{boom}", fail), std::runtime_error);
}

}  // namespace

// The shell must hand every text back unchanged, as exactly one argument,
// whether quoted always or only when it is not a plain word.
TEST(QuoteShellWord, ShellSeesOneUnchangedWord) {
  // The texts include an empty string, quotes, command substitution, a glob, a newline and
  // punctuation that needs no quoting.
  const std::string texts[] = {"",      "plain", "two words", "it's", "''", "$(touch x); `id` \"q\" *", "line\nfeed",
                               "/a/b_c-1.2+x:y,z=w@v%u"};
  for (const std::string& text : texts) {
    for (const std::string& word : {quoteShellWord(text), shellWord(text)}) {
      // set -- makes the word the shell's arguments, and printf prints how many there are and the
      // first. "1:" followed by the text means exactly one unchanged argument. The whole command
      // is itself quoted for -c.
      const std::string command = "set -- " + word + "; printf '%d:%s' \"$#\" \"$1\"";
      FILE* pipe = popen(("/bin/sh -c " + quoteShellWord(command)).c_str(), "r");
      ASSERT_NE(pipe, nullptr);
      std::string got;
      char buffer[256];
      size_t n;
      while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0) got.append(buffer, n);
      // pclose returns 0 when the shell exited with status 0.
      EXPECT_EQ(pclose(pipe), 0);
      EXPECT_EQ(got, "1:" + text) << word;
    }
  }
}

TEST(QuoteShellWord, OnlyPlainWordsStandUnquoted) {
  struct Case {
    std::string text;
    bool plain;
  } cases[] = {
      {"disk3s1", true}, {"/a/b_c-1.2+x:y,z=w@v%u", true}, {"", false},      {"a b", false},
      {"~root", false},  {"disk*", false},                  {"$x", false},    {"'a'", false},
      {"a;b", false},    {"a\nb", false},                   {"-", true},      {std::string("a\0b", 3), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isPlainShellWord(c.text), c.plain) << c.text;
    // shellWord returns the text as it is only when it is plain, and quotes it otherwise. The
    // empty string and an embedded NUL count as not plain, while "-" counts as plain.
    EXPECT_EQ(shellWord(c.text), c.plain ? c.text : quoteShellWord(c.text)) << c.text;
  }
}

// A value put into a URL must stay one component, whatever characters it holds.
TEST(PercentEncode, KeepsUnreservedAndEncodesEverythingElse) {
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"../x", "..%2Fx"},
      {"a&x=y?z#f", "a%26x%3Dy%3Fz%23f"},
      {"us:p@ss word%", "us%3Ap%40ss%20word%25"},
      {std::string("\0\xff", 2), "%00%FF"},
  };
  // Everything except letters, digits and "-._~" becomes "%" followed by two uppercase hex digits,
  // including "/", "%" and the bytes 0 and 0xFF.
  for (const Case& c : cases) EXPECT_EQ(percentEncode(c.text), c.expected) << c.text;
}
