// The simulated kernel extension bundle on disk: a folder with
// "Contents/Info.plist" naming its CFBundleIdentifier, as kextload reads it.
#pragma once

#include <string>

namespace simkext {

// Creates `path` (and "Contents") and writes an Info.plist naming `bundleId`.
// 0, or -1 when a folder or the file cannot be written.
int writeKextBundle(const std::string& path, const std::string& bundleId);
// The CFBundleIdentifier of the bundle at `path`; empty when the folder holds
// no readable Info.plist with one.
std::string readKextBundleId(const std::string& path);

}  // namespace simkext
