/*
 * Formats a source volume for the logs and checks the texts of a restore plan. Each check accepts
 * only the exact form a command expects.
 */
#include "threads/source-volume-info.h"

#include "mac-utils/disk-identifier/disk-identifier.h"
#include "utils/jwt/agent-records.h"

std::string SourceVolumeInfo::str() const {
  std::string text = "role: " + std::to_string(role) + "," + "identifier: " + identifier + "," + "snapshot list: [\n";
  for (const std::string& name : snapshot_list) text += "\t" + name + "\n";
  return text + "]";
}

bool isPlanDiskIdentifier(const std::string& text) {
  // A "/dev/" path that isDiskIdentifierOrDevicePath would accept is refused, so only bare
  // identifiers pass.
  return text.compare(0, 5, "/dev/") != 0 && isDiskIdentifierOrDevicePath(text);
}

bool isPlanSnapshotName(const std::string& text) {
  if (text.empty() || text.size() > 255) return false;
  for (unsigned char c : text) {
    if (c < 0x20 || c > 0x7e || c == '\'' || c == '"' || c == '\\' || c == '/' || c == '`') return false;
  }
  return true;
}

bool isPlanImageName(const std::string& text) {
  if (text.find('/') != std::string::npos || text.find("..") != std::string::npos) return false;
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  // The name must also parse to a non-empty uuid part. That is the same parse containerIdOfImage
  // uses.
  return !parseMacUuidAndSequence(text).first.empty();
}
