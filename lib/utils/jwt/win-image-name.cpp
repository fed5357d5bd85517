/*
 * Parses a Windows image object path against two grammars, trying the lettered one first, and
 * stores the captured parts in ImageNameInfo. It also rebuilds an image uuid and file name from
 * such a record; numberedForm records which grammar matched and decides how the uuid is built.
 */
#include "utils/jwt/win-image-name.h"

#include <regex>

namespace {

// The dot before "img" is the any-character pattern on purpose: any one
// character followed by "img" is accepted as the suffix.
const char kLetteredGrammar[] =
    R"((?:(\d+)\/([a-zA-Z\d-]+)\/([a-zA-Z\d-]+)\/)?(?:D\(([^\)]*)\))?(?:O\(([^\)]*)\))?(?:V\(([^\)]*)\))?)"
    R"((?:S\(([^\)]*)\))?(?:_\{(\d+)\})?(?:.img)?)";
const char kNumberedGrammar[] =
    R"((?:(\d+)\/([a-zA-Z\d-]+)\/([a-zA-Z\d-]+)\/)?(?:([a-zA-Z\d-]+)__\|__)?(\d+)(?:_\{(\d+)\})?(?:.img)?)";
const char kSeparator[] = "__|__";

// The regular-expression engine recurses once per character; a longer path
// could exhaust a thread's stack. No object path comes close.
constexpr size_t kMaxMatchedPath = 1024;

}  // namespace

bool parseWinObjectPath(const std::string& path, ImageNameInfo& info) {
  static const std::regex lettered(kLetteredGrammar);
  static const std::regex numbered(kNumberedGrammar);
  // Every part of the lettered grammar is optional, so an empty path would match it.
  if (path.empty() || path.size() > kMaxMatchedPath) return false;
  std::smatch m;
  // Example: "5/ab/cd/D(x)S(y)_{2}.img" gives prefix 5, ab and cd, dPart x, sPart y and sequence
  // 2.
  if (std::regex_match(path, m, lettered)) {
    info.prefixNumber = m[1].str();
    info.prefixFirst = m[2].str();
    info.prefixSecond = m[3].str();
    info.dPart = m[4].str();
    info.oPart = m[5].str();
    info.vPart = m[6].str();
    info.sPart = m[7].str();
    info.sequence = m[8].str();
    info.numberedForm = 0;
    return true;
  }
  // Example: "ab1__|__42_{3}.img" gives dPart "ab1", sPart "42" and sequence "3". The O and V
  // parts are cleared so that values from an earlier parse do not remain.
  if (std::regex_match(path, m, numbered)) {
    info.prefixNumber = m[1].str();
    info.prefixFirst = m[2].str();
    info.prefixSecond = m[3].str();
    info.dPart = m[4].str();
    info.oPart.clear();
    info.vPart.clear();
    info.sPart = m[5].str();
    info.sequence = m[6].str();
    info.numberedForm = 1;
    return true;
  }
  // When neither grammar matches, `info` is left as it was.
  return false;
}

std::string getWinImageUuid(const ImageNameInfo& info) {
  // Example: dPart "ab1" with sPart "42" gives "ab1__|__42"; without a dPart the result is just
  // "42".
  if (info.numberedForm) return info.dPart.empty() ? info.sPart : info.dPart + kSeparator + info.sPart;
  std::string uuid;
  const std::pair<const char*, const std::string*> parts[] = {
      {"D(", &info.dPart}, {"O(", &info.oPart}, {"V(", &info.vPart}, {"S(", &info.sPart}};
  for (const auto& part : parts)
    if (!part.second->empty()) uuid += part.first + *part.second + ")";
  return uuid;
}

std::string getWinImageName(const ImageNameInfo& info) {
  std::string name = getWinImageUuid(info);
  // A sequence of "0" counts as none, and an empty uuid yields an empty name rather than ".img".
  if (!info.sequence.empty() && info.sequence != "0") name += "_{" + info.sequence + "}";
  return name.empty() ? std::string() : name + ".img";
}
