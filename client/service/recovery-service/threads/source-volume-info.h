// One volume of an image's APFS container as the image restore reads it, and
// the checks a restore plan's identifiers pass before they reach a command.
#pragma once

#include <map>
#include <string>
#include <vector>

// A value; copyable.
struct SourceVolumeInfo {
  int role = 0;                             // OR of the volume's diskutil "Roles"
  std::string identifier;                   // "disk7s1"
  std::vector<std::string> snapshot_list;  // empty when none were read
  // True when the snapshots were listed and the last listing failed: the list
  // then says nothing about the volume's snapshots. False when it succeeded,
  // and for a volume whose role is not listed at all.
  bool snapshot_listing_failed = false;

  // "role: R,identifier: I,snapshot list: [\n" + "\tname\n" per snapshot + "]".
  std::string str() const;
};

// Slice number (the M of diskNsM) → the volume.
using SourceVolumeMap = std::map<int, SourceVolumeInfo>;

// The plan's texts travel from the wizard into diskutil and asr command
// lines. The command table quotes them, but a text that is not of its form is
// a damaged or hostile plan, and running anything on it could touch the wrong
// disk; so each is checked first.
//
// True for a volume or container identifier ("disk3", "disk3s1").
bool isPlanDiskIdentifier(const std::string& text);
// True for a snapshot name: 1 to 255 printable ASCII characters without
// quotes, backslash or slash.
bool isPlanSnapshotName(const std::string& text);
// True for an image file name: a name of the form "<uuid>_{<n>}.img" or
// "<uuid>.img" without path separators or "..".
bool isPlanImageName(const std::string& text);
