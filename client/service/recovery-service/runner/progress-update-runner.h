// Reports the restore's progress to the backup server every 30 seconds until
// the wizard has reached the Migration Assistant stage.
#pragma once

#include "runner/runner.h"

// Started by the restore job after registration, stopped and joined at its
// end. Reads only the progress document and the stage flag of the restore
// state.
class ProgressUpdateRunner : public Runner {
 public:
  explicit ProgressUpdateRunner(int id);
  ~ProgressUpdateRunner() override = default;

  // Until stopped: waits (one-second steps) for a document with
  // "total_need_transferd", sends {"result_uuid", "transfered", "total",
  // "migration_assistant_stage"} with 10 tries (a failure is logged and
  // ignored), then waits 30 s; ends by itself after a report sent in the
  // Migration Assistant stage.
  void run() override;
};
