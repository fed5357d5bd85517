// The command utilities in one include: disk identifiers, role bits and
// version classes, container checks, full disk access, snapshots, and the
// user and boot-volume checks.
#pragma once

#include "mac-utils/command-utils/container-checks.h"
#include "mac-utils/command-utils/full-disk-access.h"
#include "mac-utils/command-utils/snapshot-utils.h"
#include "mac-utils/command-utils/system-checks.h"
#include "mac-utils/disk-identifier/disk-identifier.h"
