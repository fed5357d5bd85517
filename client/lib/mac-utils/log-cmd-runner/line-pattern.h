// A regular expression matched against whole lines of text that any local
// process may write (the unified log), without recursion and in time linear
// in the line's length: a line of any length costs neither stack nor more
// than (line length x pattern size) steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The ECMAScript subset it takes, each byte one character: literal
// characters; "." (any but "\n" and "\r"); the escapes \d \D \w \W \s \S, \t
// \n \r \f \v \0 and a backslash before any punctuation character; bracket
// classes with ranges, negation and those escapes; groups "(...)" (captured,
// numbered from 1 in the order of their "(") and "(?:...)"; "|"; the
// quantifiers "*", "+", "?", "{n}", "{n,}", "{n,m}" (n and m at most 1000),
// each also lazy with a trailing "?"; "^" and "$" at the ends of the line. A
// pattern with anything else (back references, look-arounds, \b, \x, \u, ...)
// does not compile.
//
// A match chooses its groups as the ECMAScript backtracking order would,
// except inside a loop whose body matches the empty text.
//
// A value; once compiled, match may run on several threads at once.
class LinePattern {
 public:
  // One capture group of a match.
  struct Group {
    bool matched = false;  // false when the group took no part
    std::string text;
  };

  // Compiles `pattern`: true, or false with `error` saying why (the pattern
  // then matches nothing).
  bool compile(const std::string& pattern, std::string& error);
  bool compiled() const { return !program_.empty(); }
  // Number of capture groups of the compiled pattern.
  size_t groupCount() const { return groups_; }

  // True when the whole of `line` matches; `groups` then holds one entry per
  // capture group, group 1 first. False (groups untouched) otherwise, and
  // always when nothing is compiled.
  bool matchWhole(const std::string& line, std::vector<Group>& groups) const;

  // The most instructions a compiled pattern may take (repetitions counted
  // out); a longer one does not compile.
  static constexpr size_t kMaxProgram = 20000;

  struct Instruction {
    enum Op : uint8_t { kClass, kSplit, kJump, kSave, kBegin, kEnd, kMatch } op = kMatch;
    uint32_t x = 0;       // kSplit: preferred next; kJump: next; kSave: slot; kClass: set
    uint32_t y = 0;       // kSplit: other next
  };

 private:
  std::vector<Instruction> program_;
  std::vector<std::vector<bool>> sets_;  // 256 entries each, by byte value
  size_t groups_ = 0;
};
