// Windows backup object paths: the lettered form ("D(..)O(..)V(..)S(..)") and
// the numbered form ("<name>__|__<number>"), each with an optional
// "<digits>/<name>/<name>/" prefix, "_{<sequence>}" and ".img". All functions
// work only on their arguments and may run on any thread.
#pragma once

#include <string>

struct ImageNameInfo {
  std::string prefixNumber;  // digits of the optional prefix
  std::string prefixFirst;   // first name of the prefix
  std::string prefixSecond;  // second name of the prefix
  std::string dPart;         // D part, or the name before "__|__" in the numbered form
  std::string oPart;         // O part; empty in the numbered form
  std::string vPart;         // V part; empty in the numbered form
  std::string sPart;         // S part, or the number in the numbered form
  std::string sequence;      // digits of the "_{..}" part
  int numberedForm = 0;      // 1 for the numbered form, 0 for the lettered one
};

// Matches the whole `path` against the lettered grammar, then the numbered one,
// and fills `info` from the first that matches (absent parts empty). False for an
// empty path, a path longer than 1024 characters or one neither grammar matches;
// `info` is then unchanged. Never throws.
bool parseWinObjectPath(const std::string& path, ImageNameInfo& info);

// The image uuid: "<dPart>__|__<sPart>" (numbered; no separator when dPart is
// empty), or "D(..)O(..)V(..)S(..)" of the non-empty parts (lettered).
std::string getWinImageUuid(const ImageNameInfo& info);

// The uuid, "_{<sequence>}" when the sequence is neither empty nor "0", then
// ".img"; the empty text when the uuid and sequence give nothing.
std::string getWinImageName(const ImageNameInfo& info);
