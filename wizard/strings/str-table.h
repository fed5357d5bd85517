// Every text the wizard shows, by id: a key and an English source text that is
// translated in the context "global" when it is loaded.
#pragma once

#include <QString>

#include "strings/str-table-entries.h"

namespace StrTable {

// The keys and the English source texts by id; null until InitStrTable.
extern const char* ktab[kCount];
extern const char* stab[kCount];

// Fills ktab and stab. Called once at start-up, after the translator is
// installed and before the first text is loaded; calling it again does no harm.
// Not thread-safe against concurrent readers.
void InitStrTable();

// The text of `id` translated in the context "global" through the installed
// translators (the English text when none translates it), with every
// backslash-n turned into a line feed and every backslash-t into a tab. Nothing
// is cached. An id outside the table gives an empty text. Thread-safe once the
// table is filled.
QString LoadStr(int id);

// The first id whose key equals `key` ignoring ASCII case, or -1 (also for an
// empty key). Thread-safe once the table is filled.
int LookupStrID(const QString& key);

}  // namespace StrTable

// Makes the compiled translations (":/" + language + ".qm", resource tree
// "texts") available. Call once, before any translator is loaded. Returns true.
bool registerTranslationResource();
