// Stores a restore request and queues the restore job.
#pragma once

#include "base/service-handlers.h"

// The handler of "start_recovery". Holds no state.
class StartRecoveryHandler : public ServiceHandler {
 public:
  ServiceHandler* clone() override { return new StartRecoveryHandler(); }
  // Stores the request and queues the restore job; replies null and returns
  // 0. Refuses with {"error":{"code":24576}} and -1, storing and queuing
  // nothing, a request that lacks a required key or holds one of the wrong
  // kind, one whose "mapping_info" is not a plan (not an object, a list that
  // is not an array of objects, a member the plan's reader refuses) or is a
  // plan with nothing to restore (no "asr_vgs", no "asr_volumes", no
  // "restore_system" true, no "remove_vgs" or "remove_volumes" entry), and any
  // request while a restore is queued or running.
  int handle(const Json::Value& request, Json::Value& response) override;
};
