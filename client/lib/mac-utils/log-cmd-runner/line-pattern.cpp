/*
 * Matches a line of text against a small regular-expression dialect. A recursive-descent Parser
 * turns the pattern into a tree of Nodes, and the Compiler flattens the tree into a program of
 * split, jump, save, class and anchor instructions. matchWhole then runs that program as threads
 * advanced one byte at a time. The Parser fills the character-set table that class instructions
 * name by index, so sets and program are built together and installed only when compile succeeds.
 * A match counts only when it covers the whole line.
 */
#include "mac-utils/log-cmd-runner/line-pattern.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

namespace {

using Instruction = LinePattern::Instruction;
using Set = std::vector<bool>;

// Largest count allowed in a {n,m} quantifier; count() clamps to one above it, so long digit runs
// cannot overflow and are then refused.
constexpr size_t kMaxRepeat = 1000;
// The parsed pattern is at most this many levels high (groups, quantifiers,
// alternations), which bounds the parser's and the compiler's recursion.
constexpr int kMaxHeight = 100;
// Marks both an unbounded repeat's max and a capture slot not yet written.
constexpr size_t kNone = std::numeric_limits<size_t>::max();

// The parsed pattern.
struct Node {
  enum Kind { kEmpty, kSet, kBegin, kEnd, kGroup, kConcat, kAlternation, kRepeat } kind = kEmpty;
  size_t set = 0;        // kSet: index into the sets
  int capture = -1;      // kGroup: group number, -1 for "(?:"
  size_t min = 0;        // kRepeat
  size_t max = 0;        // kRepeat: kNone for no limit
  bool greedy = true;    // kRepeat
  // Known only bottom-up as children are adopted: a set is 1, a group around it 2, and a
  // quantifier on that group 3.
  int height = 1;        // levels of this node and those below it
  std::vector<std::unique_ptr<Node>> children;

  void adopt(std::unique_ptr<Node> child) {
    height = std::max(height, child->height + 1);
    children.push_back(std::move(child));
  }
};

// Builds a 256-entry membership table, indexed by unsigned byte value, from a predicate tested on
// 0 to 255.
Set classOf(int (*test)(int)) {
  Set set(256, false);
  for (int c = 0; c < 256; ++c) set[static_cast<size_t>(c)] = test(c) != 0;
  return set;
}

// ASCII-only tests: bytes 0x80 and above are in none of these classes, so they fall into \D, \W
// and \S.
int isDigit(int c) { return c >= '0' && c <= '9'; }
int isWord(int c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
int isSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

Set inverted(Set set) {
  set.flip();
  return set;
}

// Descends through alternation, concatenation, repetition and atom over one shared cursor. Each
// set it builds is appended to the caller's vector and named by index. After the first error each
// level returns null up the chain.
class Parser {
 public:
  Parser(const std::string& text, std::vector<Set>& sets) : text_(text), sets_(sets) {}

  std::unique_ptr<Node> parse(size_t& groups, std::string& error) {
    std::unique_ptr<Node> root = alternation();
    // alternation stops at a ')' it cannot close, so text left over at the top level means that
    // ')' has no '('.
    if (root && at_ < text_.size()) fail("unmatched ')'");
    if (!error_.empty()) {
      error = error_ + " at offset " + std::to_string(at_);
      return nullptr;
    }
    groups = static_cast<size_t>(groups_);
    return root;
  }

 private:
  bool more() const { return at_ < text_.size(); }
  char peek() const { return text_[at_]; }
  // Keeps only the first error and returns null, so a builder can return fail(...) directly.
  std::nullptr_t fail(const char* why) {
    if (error_.empty()) error_ = why;
    return nullptr;
  }
  size_t addSet(Set set) {
    sets_.push_back(std::move(set));
    return sets_.size() - 1;
  }
  std::unique_ptr<Node> setNode(Set set) {
    auto node = std::make_unique<Node>();
    node->kind = Node::kSet;
    node->set = addSet(std::move(set));
    return node;
  }

  // Keeps `node` unless it is higher than allowed.
  std::unique_ptr<Node> bounded(std::unique_ptr<Node> node) {
    // Refusing nodes above 100 levels keeps the Compiler's recursion over the tree bounded.
    if (node->height > kMaxHeight) return fail("pattern nests too deep");
    return node;
  }

  std::unique_ptr<Node> alternation() {
    // Counted on the way down, before any child exists, so a long run of '(' is refused before the
    // recursion passes the limit; heights are only checked on the way back up.
    if (++open_ > kMaxHeight) return fail("pattern nests too deep");
    auto node = std::make_unique<Node>();
    node->kind = Node::kAlternation;
    while (true) {
      std::unique_ptr<Node> branch = concatenation();
      if (!branch) return nullptr;
      node->adopt(std::move(branch));
      if (!more() || peek() != '|') break;
      ++at_;
    }
    --open_;
    // A single branch is returned as is, so 'ab' builds no alternation node; an empty pattern or
    // an empty branch such as the right side of 'a|' is an empty concatenation that matches the
    // empty string.
    if (node->children.size() == 1) return std::move(node->children.front());
    return bounded(std::move(node));
  }

  std::unique_ptr<Node> concatenation() {
    auto node = std::make_unique<Node>();
    node->kind = Node::kConcat;
    // '|' and ')' are left for the enclosing alternation and group to consume.
    while (more() && peek() != '|' && peek() != ')') {
      std::unique_ptr<Node> item = repeat();
      if (!item) return nullptr;
      node->adopt(std::move(item));
    }
    return bounded(std::move(node));
  }

  bool quantifierAhead() {
    if (!more()) return false;
    if (peek() == '*' || peek() == '+' || peek() == '?') return true;
    size_t min = 0;
    size_t max = 0;
    const size_t start = at_;
    const bool found = peek() == '{' && braces(min, max);
    at_ = start;
    return found;
  }

  // Reads a decimal count at the cursor; false when there is none.
  bool count(size_t& value) {
    const size_t start = at_;
    value = 0;
    while (more() && isDigit(peek())) {
      // Trace for '99999': 9, 99, 999, then 9999 is clamped to 1001, which stays 1001 for every
      // further digit.
      value = value * 10 + static_cast<size_t>(peek() - '0');
      if (value > kMaxRepeat) value = kMaxRepeat + 1;
      ++at_;
    }
    return at_ != start;
  }

  // "{n}", "{n,}" or "{n,m}" at the cursor (on its "{"); false, cursor kept,
  // when the text there is no such quantifier (the "{" is then a literal).
  bool braces(size_t& min, size_t& max) {
    const size_t start = at_;
    ++at_;
    if (!count(min)) {
      at_ = start;
      return false;
    }
    max = min;
    if (more() && peek() == ',') {
      ++at_;
      // '{3,}' has no upper count and means no limit; '{,5}' already failed at the first count and
      // is read as literal text.
      if (!count(max)) max = kNone;
    }
    if (!more() || peek() != '}') {
      at_ = start;
      return false;
    }
    ++at_;
    return true;
  }

  std::unique_ptr<Node> repeat() {
    std::unique_ptr<Node> item = atom();
    if (!item || !more()) return item;
    size_t min = 0;
    size_t max = kNone;
    const char c = peek();
    // min 0 and max kNone stand for '*'; '+' raises min to 1 and '?' lowers max to 1.
    if (c == '*') {
      ++at_;
    } else if (c == '+') {
      ++at_;
      min = 1;
    } else if (c == '?') {
      ++at_;
      max = 1;
    } else if (c != '{' || !braces(min, max)) {
      return item;
    }
    if (min > kMaxRepeat || (max != kNone && max > kMaxRepeat)) return fail("repetition count above 1000");
    if (max != kNone && max < min) return fail("repetition range out of order");
    // Anchors match no character, so a quantifier on '^' or '$' is refused.
    if (item->kind == Node::kBegin || item->kind == Node::kEnd) return fail("nothing to repeat");
    auto node = std::make_unique<Node>();
    node->kind = Node::kRepeat;
    node->min = min;
    node->max = max;
    if (more() && peek() == '?') {
      ++at_;
      node->greedy = false;
    }
    if (quantifierAhead()) return fail("nothing to repeat");
    node->adopt(std::move(item));
    return bounded(std::move(node));
  }

  // An escape after its backslash, outside or inside brackets, as a set.
  bool escape(Set& set) {
    if (!more()) {
      fail("pattern ends with a backslash");
      return false;
    }
    const char c = text_[at_++];
    switch (c) {
      case 'd': set = classOf(isDigit); return true;
      case 'D': set = inverted(classOf(isDigit)); return true;
      case 'w': set = classOf(isWord); return true;
      case 'W': set = inverted(classOf(isWord)); return true;
      case 's': set = classOf(isSpace); return true;
      case 'S': set = inverted(classOf(isSpace)); return true;
      default: break;
    }
    // Punctuation escapes stand for themselves, as '\.' for a dot; '\0' is NUL only when no digit
    // follows, so '\01' is refused along with the other letters, digits and bytes from 0x80.
    char literal = c;
    if (c == 't') literal = '\t';
    else if (c == 'n') literal = '\n';
    else if (c == 'r') literal = '\r';
    else if (c == 'f') literal = '\f';
    else if (c == 'v') literal = '\v';
    else if (c == '0' && !(more() && isDigit(peek()))) literal = '\0';
    else if (isWord(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) {
      fail("escape not supported");
      return false;
    }
    set.assign(256, false);
    set[static_cast<unsigned char>(literal)] = true;
    return true;
  }

  std::unique_ptr<Node> bracket() {
    Set set(256, false);
    bool negate = false;
    if (more() && peek() == '^') {
      negate = true;
      ++at_;
    }
    while (more() && peek() != ']') {
      Set item;
      int low = -1;  // the item's one character, when it is one
      if (peek() == '\\') {
        ++at_;
        if (!escape(item)) return nullptr;
        // A one-character escape such as '\t' can start a range; a class escape such as '\d'
        // leaves low at -1, so a '-' after it is literal.
        if (item.size() == 256 && std::count(item.begin(), item.end(), true) == 1)
          low = static_cast<int>(std::find(item.begin(), item.end(), true) - item.begin());
      } else {
        low = static_cast<unsigned char>(text_[at_++]);
        item.assign(256, false);
        item[static_cast<size_t>(low)] = true;
      }
      // A '-' right before ']' is literal, so '[a-]' holds 'a' and '-'; otherwise '[a-f]' sets the
      // bytes 'a' through 'f' inclusive.
      if (low >= 0 && at_ + 1 < text_.size() && peek() == '-' && text_[at_ + 1] != ']') {
        ++at_;
        int high = -1;
        if (peek() == '\\') {
          ++at_;
          Set end;
          if (!escape(end)) return nullptr;
          if (std::count(end.begin(), end.end(), true) != 1) return fail("class range with a class escape");
          high = static_cast<int>(std::find(end.begin(), end.end(), true) - end.begin());
        } else {
          high = static_cast<unsigned char>(text_[at_++]);
        }
        if (high < low) return fail("class range out of order");
        for (int c = low; c <= high; ++c) set[static_cast<size_t>(c)] = true;
        continue;
      }
      for (size_t c = 0; c < 256; ++c)
        if (item[c]) set[c] = true;
    }
    // A '[' with no closing ']' fails; '[]' closes at once and matches no byte, and '[^]' matches
    // any byte.
    if (!more()) return fail("unterminated '['");
    ++at_;  // the "]"
    // Negation applies to the whole set, after all items and ranges are collected.
    if (negate) set.flip();
    return setNode(std::move(set));
  }

  std::unique_ptr<Node> atom() {
    // Reached only with a character left, since concatenation checks, and never on ')' or '|'.
    const char c = text_[at_++];
    switch (c) {
      case '(': {
        auto node = std::make_unique<Node>();
        node->kind = Node::kGroup;
        if (more() && peek() == '?') {
          if (at_ + 1 < text_.size() && text_[at_ + 1] == ':') {
            at_ += 2;
          } else {
            return fail("group kind not supported");
          }
        } else {
          // Capture numbers follow the order of opening parentheses: in '((a)b)' the outer group
          // is 1 and the inner one 2.
          node->capture = ++groups_;
        }
        std::unique_ptr<Node> inside = alternation();
        if (!inside) return nullptr;
        if (!more() || peek() != ')') return fail("unterminated '('");
        ++at_;
        node->adopt(std::move(inside));
        return bounded(std::move(node));
      }
      case '[':
        return bracket();
      case '.': {
        Set set(256, true);
        // '.' matches any byte except line breaks.
        set['\n'] = false;
        set['\r'] = false;
        return setNode(std::move(set));
      }
      case '^':
      case '$': {
        auto node = std::make_unique<Node>();
        node->kind = c == '^' ? Node::kBegin : Node::kEnd;
        return node;
      }
      case '\\': {
        Set set;
        if (!escape(set)) return nullptr;
        return setNode(std::move(set));
      }
      case '*':
      case '+':
      case '?':
        return fail("nothing to repeat");
      default: {
        Set set(256, false);
        set[static_cast<unsigned char>(c)] = true;
        return setNode(std::move(set));
      }
    }
  }

  const std::string& text_;
  std::vector<Set>& sets_;
  size_t at_ = 0;
  int groups_ = 0;
  int open_ = 0;  // alternations being parsed, one per open group and the whole
  std::string error_;
};

class Compiler {
 public:
  explicit Compiler(std::vector<Instruction>& program) : program_(program) {}

  // Returns false once the program would pass LinePattern::kMaxProgram, which bounds repeats of
  // repeats such as '(a{1000}){1000}'.
  bool emit(const Node& node) {
    switch (node.kind) {
      case Node::kEmpty:
        return true;
      case Node::kSet:
        return add(Instruction::kClass, static_cast<uint32_t>(node.set));
      case Node::kBegin:
        return add(Instruction::kBegin);
      case Node::kEnd:
        return add(Instruction::kEnd);
      case Node::kGroup:
        if (node.capture < 0) return emit(*node.children.front());
        // Group g writes slots 2g and 2g+1 around its body; slots 0 and 1 hold the whole match.
        return add(Instruction::kSave, static_cast<uint32_t>(2 * node.capture)) && emit(*node.children.front()) &&
               add(Instruction::kSave, static_cast<uint32_t>(2 * node.capture + 1));
      case Node::kConcat:
        for (const auto& child : node.children)
          if (!emit(*child)) return false;
        return true;
      case Node::kAlternation:
        return alternation(node, 0);
      case Node::kRepeat:
        return repetition(node);
    }
    return false;
  }

 private:
  bool add(Instruction::Op op, uint32_t x = 0, uint32_t y = 0) {
    if (program_.size() >= LinePattern::kMaxProgram) return false;
    Instruction instruction;
    instruction.op = op;
    instruction.x = x;
    instruction.y = y;
    program_.push_back(instruction);
    return true;
  }
  uint32_t here() const { return static_cast<uint32_t>(program_.size()); }

  // Branches from `from` on: split to the branch, else to the rest; each
  // branch jumps past the others. The chain of splits is iterated.
  bool alternation(const Node& node, size_t from) {
    std::vector<uint32_t> jumps;
    for (size_t i = from; i < node.children.size(); ++i) {
      const bool last = i + 1 == node.children.size();
      uint32_t split = 0;
      if (!last) {
        split = here();
        if (!add(Instruction::kSplit)) return false;
        // x is the preferred way because follow explores x before y; 'a|b|c' lays out split(1,3) a
        // jump split(4,6) b jump c, with both jumps aimed past c at 7.
        program_[split].x = here();
      }
      if (!emit(*node.children[i])) return false;
      if (!last) {
        jumps.push_back(here());
        if (!add(Instruction::kJump)) return false;
        program_[split].y = here();
      }
    }
    for (uint32_t jump : jumps) program_[jump].x = here();
    return true;
  }

  // A split that prefers `body` when greedy, the way on when lazy.
  void aim(uint32_t split, uint32_t body, uint32_t on, bool greedy) {
    program_[split].x = greedy ? body : on;
    program_[split].y = greedy ? on : body;
  }

  bool repetition(const Node& node) {
    const Node& body = *node.children.front();
    // The required copies come first, each a full copy of the body's instructions.
    for (size_t i = 0; i < node.min; ++i)
      if (!emit(body)) return false;
    if (node.max == kNone) {
      const uint32_t split = here();
      // Unbounded: 'a*' becomes split(1,3) a jump 0, a loop back to the split; lazy swaps the
      // split's two targets.
      if (!add(Instruction::kSplit) || !emit(body) || !add(Instruction::kJump, split)) return false;
      aim(split, split + 1, here(), node.greedy);
      return true;
    }
    std::vector<uint32_t> splits;
    for (size_t i = node.min; i < node.max; ++i) {
      splits.push_back(here());
      if (!add(Instruction::kSplit) || !emit(body)) return false;
    }
    // Each optional copy has its own split whose other way goes to the very end, so skipping one
    // copy skips the rest: 'a{2,4}' becomes a a split(3,6) a split(5,6) a.
    for (uint32_t split : splits) aim(split, split + 1, here(), node.greedy);
    return true;
  }

  std::vector<Instruction>& program_;
};

}  // namespace

bool LinePattern::compile(const std::string& pattern, std::string& error) {
  // The old program is cleared first, so after a failed compile matchWhole returns false; the new
  // sets and program are built in locals and installed only on success.
  program_.clear();
  sets_.clear();
  groups_ = 0;
  std::vector<Set> sets;
  size_t groups = 0;
  std::unique_ptr<Node> root = Parser(pattern, sets).parse(groups, error);
  if (!root) return false;
  std::vector<Instruction> program;
  Instruction save;
  save.op = Instruction::kSave;
  program.push_back(save);  // slot 0: where the match starts
  Compiler compiler(program);
  // Two more instructions follow the body: the save of slot 1 and the final match.
  if (!compiler.emit(*root) || program.size() + 2 > kMaxProgram) {
    error = "pattern too large";
    return false;
  }
  save.x = 1;
  program.push_back(save);
  program.push_back(Instruction());  // kMatch
  program_ = std::move(program);
  sets_ = std::move(sets);
  groups_ = groups;
  return true;
}

// Runs all threads in lockstep, one byte per step, so time is bounded by the line length times the
// program size, with no backtracking. Threads stay in priority order, and the first one to reach
// the match at the line's end decides the result and the groups.
bool LinePattern::matchWhole(const std::string& line, std::vector<Group>& groups) const {
  if (program_.empty()) return false;
  // One start and one end slot for the whole match and for each group: 2 groups give 6 slots.
  const size_t slots = 2 * (groups_ + 1);
  const size_t length = line.size();

  // A thread is an instruction and its capture slots, kept in a pool of
  // slots per step (so no thread allocates); threads are in priority order.
  struct Thread {
    uint32_t pc;
    size_t slots;  // offset into the step's pool
  };
  std::vector<Thread> current;
  std::vector<Thread> next;
  std::vector<size_t> currentPool;
  std::vector<size_t> nextPool;
  std::vector<uint64_t> seen(program_.size(), 0);
  uint64_t generation = 0;
  std::vector<Thread> stack;

  // Adds the thread at `pc` and every thread its empty steps reach, in
  // priority order, to `list`; explicit stack instead of recursion.
  auto follow = [&](std::vector<Thread>& list, std::vector<size_t>& pool, uint32_t pc, size_t offset, size_t at) {
    stack.push_back({pc, offset});
    while (!stack.empty()) {
      const Thread thread = stack.back();
      stack.pop_back();
      if (seen[thread.pc] == generation) continue;
      seen[thread.pc] = generation;
      const Instruction& instruction = program_[thread.pc];
      switch (instruction.op) {
        case Instruction::kJump:
          stack.push_back({instruction.x, thread.slots});
          break;
        case Instruction::kSplit:
          // y is pushed first so x, the preferred way, is popped and explored first.
          stack.push_back({instruction.y, thread.slots});
          stack.push_back({instruction.x, thread.slots});
          break;
        case Instruction::kSave: {
          const size_t copy = pool.size();
          pool.resize(copy + slots);
          std::memcpy(&pool[copy], &pool[thread.slots], slots * sizeof(size_t));
          pool[copy + instruction.x] = at;
          stack.push_back({thread.pc + 1, copy});
          break;
        }
        case Instruction::kBegin:
          // Anchors pass a thread on only at the line's start or end and drop it otherwise.
          if (at == 0) stack.push_back({thread.pc + 1, thread.slots});
          break;
        case Instruction::kEnd:
          if (at == length) stack.push_back({thread.pc + 1, thread.slots});
          break;
        case Instruction::kClass:
        case Instruction::kMatch:
          list.push_back(thread);
          break;
      }
    }
  };

  currentPool.assign(slots, kNone);
  // seen starts at zero everywhere, so the generation must advance before the first follow or
  // every pc would look visited.
  ++generation;
  follow(current, currentPool, 0, 0, 0);
  for (size_t at = 0; !current.empty(); ++at) {
    next.clear();
    nextPool.clear();
    ++generation;
    for (const Thread& thread : current) {
      const Instruction& instruction = program_[thread.pc];
      if (instruction.op == Instruction::kMatch) {
        if (at != length) continue;  // not the whole line: a later choice may still be
        // groups is written only on success; a group whose slots are unset or out of order stays
        // unmatched.
        groups.assign(groups_, Group());
        for (size_t g = 1; g <= groups_; ++g) {
          const size_t begin = currentPool[thread.slots + 2 * g];
          const size_t end = currentPool[thread.slots + 2 * g + 1];
          if (begin == kNone || end == kNone || end < begin) continue;
          groups[g - 1].matched = true;
          groups[g - 1].text = line.substr(begin, end - begin);
        }
        return true;
      }
      // At the line's end no class can consume; otherwise the byte must be in the instruction's
      // set, and a thread that fails is dropped.
      if (at == length || !sets_[instruction.x][static_cast<unsigned char>(line[at])]) continue;
      // The thread's slots are copied into the next step's pool, since the current pool is cleared
      // and reused after the swap.
      const size_t copy = nextPool.size();
      nextPool.insert(nextPool.end(), currentPool.begin() + static_cast<std::ptrdiff_t>(thread.slots),
                      currentPool.begin() + static_cast<std::ptrdiff_t>(thread.slots + slots));
      follow(next, nextPool, thread.pc + 1, copy, at + 1);
    }
    // Nothing consumes past the last byte, so the walk ends after the step at the line's end.
    if (at == length) break;
    current.swap(next);
    currentPool.swap(nextPool);
  }
  // Every thread died, or none matched at the end: no match, and groups is left untouched.
  return false;
}
