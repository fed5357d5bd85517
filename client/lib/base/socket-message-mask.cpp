#include "base/socket-message-mask.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "json/json-utils.h"
#include "json/mask-json.h"

namespace Recovery {

namespace {

// The console password travels as "pwd" as well as "password"; the server
// tokens are passed on in replies too.
const char* const kSecretMembers[] = {"password", "encrypt_password", "encrypted_password", "token",
                                      "pwd",      "jwtToken",         "device_token",       "dedup_stream_token"};

bool isSecretName(const std::string& name) {
  for (const char* secret : kSecretMembers)
    if (name == secret) return true;
  return false;
}

// How many texts inside texts are read as JSON: real records embed one level,
// at most two, and each level is parsed again, so a hostile message is not
// read over and over.
constexpr int kEmbeddedLevels = 3;

void maskEmbeddedTexts(Json::Value& value, bool deviceAuthTokenReply, int levelsLeft);

Json::Value masked(const Json::Value& message, bool deviceAuthTokenReply, int levelsLeft = kEmbeddedLevels) {
  Json::Value copy = message;
  static const std::vector<std::string> secrets(std::begin(kSecretMembers), std::end(kSecretMembers));
  static const std::vector<std::string> secretsAndId = [] {
    std::vector<std::string> names = secrets;
    names.push_back("id");
    return names;
  }();
  Utils::maskJsonData(deviceAuthTokenReply ? secretsAndId : secrets, copy);
  maskEmbeddedTexts(copy, deviceAuthTokenReply, levelsLeft);
  return copy;
}

// Walks a text that the JSON reader refused (cut short, damaged, or not JSON at
// all) and blanks the value after every secret member name it can still make
// out, so a broken message logs no more than a readable one.
class BrokenTextMask {
 public:
  explicit BrokenTextMask(std::string text) : text_(std::move(text)) {}

  std::string run() {
    while (at_ < text_.size()) {
      if (text_[at_] != '"') {
        ++at_;
        continue;
      }
      const std::string name = readString();
      skipSpace();
      if (at_ < text_.size() && text_[at_] == ':' && isSecretName(name)) {
        ++at_;
        skipSpace();
        blankValue();
      }
    }
    return text_;
  }

 private:
  static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  static bool endsToken(char c) { return c == ',' || c == '}' || c == ']' || c == '\r' || c == '\n'; }

  static int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  void skipSpace() {
    while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
  }

  // Reads the string literal whose quote is under `at_`, leaving `at_` after
  // its closing quote or at the end of a cut text. Escapes are resolved as far
  // as a member name could use them to hide: "\u00XX" and the one-character
  // ones.
  std::string readString() {
    std::string value;
    ++at_;
    while (at_ < text_.size() && text_[at_] != '"') {
      char c = text_[at_++];
      if (c == '\\' && at_ < text_.size()) {
        c = text_[at_++];
        if (c == 'u' && at_ + 4 <= text_.size() && text_.compare(at_, 2, "00") == 0) {
          const int high = hexDigit(text_[at_ + 2]);
          const int low = hexDigit(text_[at_ + 3]);
          if (high >= 0 && low >= 0) {
            c = static_cast<char>(high * 16 + low);
            at_ += 4;
          }
        }
      }
      value.push_back(c);
    }
    closed_ = at_ < text_.size();
    if (closed_) ++at_;
    return value;
  }

  void blankFrom(size_t from) {
    for (size_t i = from; i < at_ && i < text_.size(); ++i) text_[i] = '*';
  }

  // Blanks the value under `at_`: a string's characters between its quotes, an
  // object or array up to its matching bracket (strings inside included), any
  // other token up to the next separator. A value cut short is blanked to the
  // end of the text.
  void blankValue() {
    if (at_ >= text_.size()) return;
    const size_t start = at_;
    const char first = text_[at_];
    if (first == '"') {
      readString();
      const size_t end = closed_ ? at_ - 1 : at_;  // the closing quote stays
      for (size_t i = start + 1; i < end; ++i) text_[i] = '*';
      return;
    }
    if (first == '{' || first == '[') {
      int depth = 0;
      while (at_ < text_.size()) {
        const char c = text_[at_];
        if (c == '"') {
          readString();
          continue;
        }
        ++at_;
        if (c == '{' || c == '[') ++depth;
        if ((c == '}' || c == ']') && --depth == 0) break;
      }
    } else {
      while (at_ < text_.size() && !endsToken(text_[at_])) ++at_;
    }
    blankFrom(start);
  }

  std::string text_;
  size_t at_ = 0;
  bool closed_ = false;  // whether the last string read had its closing quote
};

// Servers send some records as JSON text inside a string ("additionalMeta",
// "deviceSpecJsonStr"): such a text is masked as a message of its own and
// stays text; a string the reader refuses is blanked as a broken text is.
// Past the last level a text that names a secret anywhere is blanked whole.
void maskEmbeddedText(Json::Value& value, bool deviceAuthTokenReply, int levelsLeft) {
  const std::string text = value.asString();
  if (text.find('"') == std::string::npos) return;  // no member name inside
  if (levelsLeft == 0) {
    for (const char* name : kSecretMembers)
      if (text.find(name) != std::string::npos) {
        value = std::string(text.size(), '*');
        return;
      }
    return;
  }
  Json::Value embedded;
  if (JsonUtils::FromString(text, &embedded, nullptr) && (embedded.isObject() || embedded.isArray()))
    value = JsonUtils::ToString(masked(embedded, deviceAuthTokenReply, levelsLeft - 1));
  else
    value = BrokenTextMask(text).run();
}

// Walks the containers with a list rather than by recursion: a message may
// nest as deep as the reader allows at every level of texts inside texts.
void maskEmbeddedTexts(Json::Value& value, bool deviceAuthTokenReply, int levelsLeft) {
  std::vector<Json::Value*> pending{&value};
  while (!pending.empty()) {
    Json::Value* next = pending.back();
    pending.pop_back();
    if (next->isObject() || next->isArray()) {
      for (Json::Value& member : *next) pending.push_back(&member);
    } else if (next->isString()) {
      maskEmbeddedText(*next, deviceAuthTokenReply, levelsLeft);
    }
  }
}

}  // namespace

std::string maskedStyled(const Json::Value& message, bool deviceAuthTokenReply) {
  return masked(message, deviceAuthTokenReply).toStyledString();
}

std::string maskedCompact(const Json::Value& message) { return JsonUtils::ToString(masked(message, false)); }

Json::Value maskedValue(const Json::Value& message) { return masked(message, false); }

std::string maskedReceived(const std::string& text) {
  Json::Value value;
  if (!JsonUtils::FromString(text, &value, nullptr)) return BrokenTextMask(text).run();
  return maskedCompact(value);
}

}  // namespace Recovery
