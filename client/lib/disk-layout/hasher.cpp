/*
 * Hashes each key type by its uuid text with std::hash, ignoring every other member.
 */
#include "disk-layout/hasher.h"

#include <functional>
#include <string>

size_t Hasher::operator()(const APFSVolume& volume) const { return std::hash<std::string>()(volume.uuid); }

size_t Hasher::operator()(const APFSVolumeGroup& group) const { return std::hash<std::string>()(group.uuid); }
