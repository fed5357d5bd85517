// The argument of the volume information manager's filter operation.
#pragma once

// Holds no data: on macOS every disk stays in the layout, external ones
// included. Copyable.
class DiskFilter {
 public:
  DiskFilter();
  ~DiskFilter();

  // Asks for external disks to be left out; records nothing, so external
  // disks are never filtered out on macOS.
  void setExcludeExternal();
};
