// Identifiers: fresh random UUID texts and the GUID inside a volume name.
#pragma once

#include <string>

// A new random (version 4) UUID as 36 lower-case characters with hyphens.
// One process-wide generator over the system's entropy source serves every
// caller under a lock, so it is safe from several threads.
std::string BoostUuid();

// The GUID of a volume name made of VOLUME_NAME_PREFIX ("\\?\Volume{"), the
// GUID, "}" and a trailing backslash: the text after the first 11 characters
// without its last 2. The prefix itself is not compared. "" when the name is
// not longer than 13 characters. Logs nothing.
std::string RetrieveVolumeUuid(const std::string& name);
