// Platform numbers shared with the backup server's records ("os_type" of a task).
#pragma once

enum PlatformType : int {
  PLATFORM_NONE = 0,  // no platform recognised
  PLATFORM_WINDOWS = 1,
  PLATFORM_LINUX = 2,
  PLATFORM_MAC = 3,
};
