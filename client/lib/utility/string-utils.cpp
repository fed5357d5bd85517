/*
 * Implements the text helpers with plain searches over std::string. split, trim, replace and
 * formatPlaceholder scan with find. percentEncode works byte by byte. The shell helpers decide
 * character by character, and shellWord chooses between isPlainShellWord's verdict and
 * quoteShellWord's output.
 */
#include "utility/string-utils.h"

#include <cctype>

#include "log/log.h"

std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) {
    // Searching for "" would match at the same place for ever.
    if (!text.empty()) pieces.push_back(text);
    return pieces;
  }
  size_t start = 0;
  for (size_t match = text.find(separator); match != std::string::npos; match = text.find(separator, start)) {
    // Example: "a,,b," split at "," gives "a", skips the empty piece between the commas, then
    // gives "b", and nothing after the last comma.
    if (match > start) pieces.push_back(text.substr(start, match - start));
    start = match + separator.size();
  }
  if (start < text.size()) pieces.push_back(text.substr(start));
  return pieces;
}

std::string trim(const std::string& text, const std::string& characters) {
  size_t first = text.find_first_not_of(characters);
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(characters);
  // Once a first character is kept, a last one exists too; last - first + 1 is the kept length.
  return text.substr(first, last - first + 1);
}

int replace(const std::string& text, const std::string& pattern, const std::string& replacement, std::string& out) {
  // Skipped when out is text itself, so replacing in place works.
  if (&out != &text) out = text;
  size_t at = out.find(pattern);
  if (at == std::string::npos) {
    LOG_DEBUG("utility_debug", "Failed to find pattern: %s\n", pattern.c_str());
    return -1;
  }
  out.replace(at, pattern.size(), replacement);
  return 0;
}

std::string formatPlaceholder(const std::string& text, std::function<std::string(const std::string&)> lookup) {
  std::string result;
  size_t copyFrom = 0;
  size_t open = text.find('{');
  // The "}" is sought only after the "{", so a "}" before any "{" is copied as text.
  size_t close = open == std::string::npos ? std::string::npos : text.find('}', open);
  while (open != std::string::npos && close != std::string::npos) {
    result.append(text, copyFrom, open - copyFrom);
    // "a{x}b{" yields "a" and lookup("x"), then the tail "b{" is copied once no "}" follows the
    // last "{". "{a{b}" looks up "a{b".
    result += lookup(text.substr(open + 1, close - open - 1));
    copyFrom = close + 1;
    open = text.find('{', copyFrom);
    close = open == std::string::npos ? std::string::npos : text.find('}', open);
  }
  result.append(text, copyFrom, std::string::npos);
  return result;
}

std::string percentEncode(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // The high four bits, then the low four: a space (0x20) becomes "%20".
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string quoteShellWord(const std::string& text) {
  std::string word = "'";
  for (char c : text) {
    // Ends the quote, adds an escaped quote and reopens it, so it's becomes 'it'\''s'.
    if (c == '\'')
      word += "'\\''";
    else
      word += c;
  }
  return word + "'";
}

bool isPlainShellWord(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    // Uses ASCII ranges only, whatever the locale.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) continue;
    switch (c) {
      case '.': case '_': case '+': case '-': case '/': case ':': case ',': case '=': case '@': case '%':
        continue;
      default:
        return false;
    }
  }
  return true;
}

std::string shellWord(const std::string& text) { return isPlainShellWord(text) ? text : quoteShellWord(text); }
