// Checks, every 10 seconds, the free space of the APFS container that holds
// "/" while an image is being restored into that container; low space is
// only logged.
#pragma once

#include <mutex>
#include <string>

#include "runner/runner.h"

// The restore job starts run() on a thread of its own and, from its own
// thread, names the container each image goes to. The target container sits
// behind the runner's own mutex, held only to copy or assign it.
class CheckAvailableSpaceRunner : public Runner {
 public:
  explicit CheckAvailableSpaceRunner(int id);
  ~CheckAvailableSpaceRunner() override = default;

  // Finds the container of "/" (when none: stores the result
  // {"error":{"code":2},"restore_status":"error"}, raises the recovery-cancel
  // flag and returns), then until stopped checks it whenever it is the target.
  void run() override;
  // The whole-disk identifier of the container the current image goes to;
  // empty between images.
  void setTargetContainer(const std::string& id);
  std::string getTargetContainer();
  // The target becomes the container of "/" (the boot volume group goes there).
  void migrationAssistantStarted();

 private:
  std::mutex mutex_;
  std::string targetContainer_;
  std::string systemContainer_;
};
