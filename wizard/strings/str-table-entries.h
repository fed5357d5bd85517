// The raw entries behind the string table.
#pragma once

namespace StrTable {

constexpr int kCount = 407;

struct Entry {
  const char* key;
  const char* text;  // English source text, UTF-8
};

// Index = id.
extern const Entry kEntries[kCount];

}  // namespace StrTable
