// One backed-up or local APFS volume or volume group as one value, as it
// travels in the wizard's signals and in the data of menu actions.
#pragma once

#include <QMetaType>
#include <QString>

#include <utility>

#include "disk-layout/apfs-volume-group.h"
#include "disk-layout/apfs-volume.h"

// A plain value type: both records are always present and only the one that
// isVolume names is meant. Copyable and movable member-wise; not synchronised.
struct VolumeOrVG {
  bool isVolume = false;  // true: the item is `volume`, else `group`
  APFSVolume volume;
  APFSVolumeGroup group;
};

// The meta type "VolumeOrVG"; std::pair<VolumeOrVG, QString> (an item and a
// local container identifier) is then the meta type
// "std::pair<VolumeOrVG,QString>". Queued connections need each registered
// (qRegisterMetaType) before the first signal carries it.
Q_DECLARE_METATYPE(VolumeOrVG)
