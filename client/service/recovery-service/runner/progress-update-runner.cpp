/*
 * Reports restore progress to the server in a loop on the runner's thread. Each pass reads the
 * progress document and the Migration Assistant flag from the restore state, waits while the
 * document has no total, then sends the transferred and total bytes and sleeps 30 seconds in steps
 * that stop() cuts short.
 */
#include "runner/progress-update-runner.h"

#include <exception>
#include <functional>
#include <thread>

#include "log/log.h"
#include "protocol/api-service/nimbra-api-service.h"
#include "recovery-data-manager.h"
#include "threads/restore-progress.h"

namespace {

const char* const kComponent = "default_component";
constexpr int kReportTries = 10;
constexpr int kReportPeriodSeconds = 30;

}  // namespace

ProgressUpdateRunner::ProgressUpdateRunner(int id) : Runner(id) {}

void ProgressUpdateRunner::run() {
  LOG_INFO(kComponent, "ProgressUpdateRunner (%d)(%llu): start to run", getRunnerId(),
           static_cast<unsigned long long>(std::hash<std::thread::id>()(std::this_thread::get_id())));
  RecoveryDataManager* state = RecoveryDataManager::getInstance();
  bool toldWaiting = false;
  while (isRunning()) {
    const Json::Value progress = state->getRestoreProgress();
    const bool migrationStage = state->isMigrateUIReady();
    // A document that is not an object counts the same as one without the total, so the loop polls
    // once a second until the job has computed it.
    if (!progress.isObject() || !progress.isMember("total_need_transferd")) {
      // The job has not computed the total yet.
      if (!toldWaiting) LOG_DEBUG(kComponent, "No total to report yet, waiting for it");
      // Set after the first miss, so the debug line is written once per run rather than every
      // second.
      toldWaiting = true;
      sleepFor(1);
      continue;
    }
    Json::Value body(Json::objectValue);
    body["result_uuid"] = state->getNimbraResourceIds().second;
    body["transfered"] = Json::UInt64(Recovery::transferredBytes(progress));
    body["total"] = Json::UInt64(Recovery::totalNeedTransfer(progress));
    body["migration_assistant_stage"] = migrationStage;
    bool sent = false;
    try {
      Json::Value reply;
      Nimbra::sendRetry<Nimbra::API::UpdateImageRestoreProgress>(body, reply, kReportTries);
      sent = true;
    } catch (const std::exception& e) {
      LOG_ERROR(kComponent, "Exception occured but ignored, %s", e.what());
    }
    // The flag was read before the send, so the report that ends the loop carries it. A failed
    // send in that stage keeps the loop going, and it tries again 30 seconds later.
    if (migrationStage && sent) {
      LOG_INFO(kComponent, "into migration assistant stage, no need to update image restore progress. thread done\n");
      break;
    }
    sleepFor(kReportPeriodSeconds);
  }
  LOG_INFO(kComponent, "ProgressUpdateRunner stop to run");
}
