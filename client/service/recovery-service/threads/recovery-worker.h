// The restore worker: one thread that runs queued jobs, one at a time, in the
// order they were queued; "start_recovery" queues the restore job on it.
#pragma once

#include <json/json.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "base/client-error.h"

class CmdRunner;
class MappingInfo;
class PipelineManager;
class RecoveryCmdRunner;
class RecoveryContext;
class RecoveryRwWorker;
class UsedBlockMap;
namespace Helper {
class Stream;
}

// Thread-safe. Non-copyable. The process-wide instance lives until the process
// ends; its destructor stops and joins the thread like join().
class RecoveryWorker {
 public:
  using Job = std::function<void()>;

  // The process-wide worker; the first call constructs it and starts its
  // thread (safe against concurrent first calls).
  static RecoveryWorker* getInstance();

  RecoveryWorker();
  ~RecoveryWorker();
  RecoveryWorker(const RecoveryWorker&) = delete;
  RecoveryWorker& operator=(const RecoveryWorker&) = delete;

  // Appends `job` to the queue and wakes the thread; returns at once. A job
  // added after join() is never run.
  void addJob(Job job);

  // Wakes the thread and waits until it has ended: a running job finishes
  // first (a restore ends early once it sees the service-abort flag); jobs
  // still queued are dropped. Later calls return at once.
  void join();

  // True while a job is queued or running.
  bool isBusy();

  // The restore job: restores what "start_recovery" stored in the restore
  // state and leaves its outcome in the restore result. Never throws: an
  // exception escaping a step records a general failure and, once the task
  // is registered, still runs the whole teardown with the final report.
  // Logs a phase line (Recovery::PhaseTimer) for each of its phases it
  // reaches: "sign-in", "stream", "register", "plan-check", "deletions",
  // "images", "teardown", "final-report" and "total"; the last three before
  // the logs switch at its end.
  void restore();

  // Called on the job's thread with the name of each stage as the job
  // reaches it: "sign-in", "stream", "register", "runners", "plan",
  // "images". For tests and traces; what it throws reaches the
  // job like a failing step's exception. Set it while no job runs.
  using StageHook = std::function<void(const std::string& stage)>;
  static void setStageHook(StageHook hook);

  // Restores one image of the job and returns its pipeline result (as
  // runKextWithPipeline). The job calls runKextWithPipeline unless another
  // run is set here (tests of the job's outcomes); an empty function puts it
  // back. Set it while no job runs.
  using ImageRun = std::function<int(const std::shared_ptr<RecoveryContext>& context,
                                     const std::unique_ptr<RecoveryCmdRunner>& runner)>;
  static void setImageRun(ImageRun run);

  // ---- The job's calls to the servers (the job's thread) -----------------
  // Each of the first four sets `error` to Success, then to its failure
  // code; 0 or -1.

  // Switches the service's two logs to new files named after this second.
  static int logSwitch(Recovery::ClientError& error);
  // Signs in to the backup server: the restore token from the console, the
  // reachable address of the server (its key pinned), the device token.
  static int authBackupServer(Recovery::ClientError& error);
  // Sets up the shared restore stream with the server's stream certificate
  // and waits until it is ready (a cancel or the service's stop ends the wait).
  static int globalStreamSetup(Recovery::ClientError& error);
  // Registers the restore task; stores the running task id and result uuid,
  // and keeps a failed ("error") final report for the task, which its own
  // final report replaces (a next start sends what is kept).
  static int registerImageRestore(Recovery::ClientError& error);
  // The final report's body for the restore status `status`. Its log code
  // follows the restore result's code; without one, a "cancel" reports the
  // cancel's and an outcome without failure the finished restore's.
  static Json::Value finalReport(const std::string& status);
  // Sends the final report: 0, or -1. It takes the place of the failed
  // report kept at the registration before it is sent, and is forgotten once
  // delivered or refused for good; one a later start may deliver (no answer,
  // a server failure) stays kept under "recovery_last_status"
  // (Recovery::undeliveredReportWorthKeeping).
  static int deregisterImageRestore(const std::string& status);

  // ---- One image and the progress documents (the job's thread) ------------

  // What one image's pipeline is given, and its seams; an empty member keeps
  // the system's own behaviour. `usedBlocks`: the image's used-block map as
  // the plan check read it (empty: the prefetch runner reads it); `stream`:
  // the shared restore stream (GlobalStream's); `prepare`: called with the
  // read/write stage before the pipeline starts; `pause`: the poll's wait
  // (by default it ends early once the image thread has ended).
  struct ImagePipelineSeams {
    std::shared_ptr<const UsedBlockMap> usedBlocks;
    std::function<std::shared_ptr<Helper::Stream>()> stream;
    std::function<void(RecoveryRwWorker&)> prepare;
    std::function<void(unsigned int)> pause;
  };

  // Restores the image of `context` through `runner` (opened with init): runs
  // the io-call, analyse and read/write stages (at most 5 batches in flight),
  // waits until the prefetch runner has released its barrier, starts the
  // image restore and polls every 500 ms (pollImage), then joins the image
  // thread. The context's status is cleared first. A stage failure, a cancel
  // or the service abort seen while waiting for the barrier, or stages that
  // ended by themselves, end the image before it starts. Returns the
  // pipeline result: 1 stopped, 2 done, 3 failed (see pollImage). Holds the
  // shared stream until it returns. The job's thread only. Logs the image's
  // phase lines "prefetch-volume", "prefetch-first-segment" (until the
  // barrier is released), "teardown" (the image thread's and the stages')
  // and "total"; the prefetch runner and the image runner log the others.
  static int runKextWithPipeline(const std::shared_ptr<RecoveryContext>& context,
                                 const std::unique_ptr<RecoveryCmdRunner>& runner);
  static int runKextWithPipeline(const std::shared_ptr<RecoveryContext>& context,
                                 const std::unique_ptr<RecoveryCmdRunner>& runner, const ImagePipelineSeams& seams);

  // Gives every volume of the plan's "asr_vgs" and "asr_volumes" images the
  // bytes its image must transfer: the set bits of the image's used-block
  // map (read through the shared stream) times 4096 or 16384. An image whose
  // container is not in "container_size_map" gets 0; a failed map read gets
  // 0 and leaves its code in `error` (untouched otherwise).
  static void initImageNeedTransferdSize(const MappingInfo& plan, std::unique_ptr<RecoveryCmdRunner>& runner,
                                         Recovery::ClientError& error);

  // Waits for the image's pipeline `pipeline` (started, its restore started
  // on `runner`) to finish: every poll pauses `pollMs` through `pause` (10 ms
  // once the outcome is known, while the stages end), merges the progress
  // every 10th poll, then aborts the pipeline on a stage's
  // "error"/"cancel", a recovery cancel, the service abort or a result of the
  // runner; the poll that finds the pipeline finished still makes these
  // checks. Then ends the image thread (waitRestoreImage). Returns what the
  // first poll with an outcome found: 1 stopped, 2 done, 3 failed (the
  // runner's result winning over a stop seen in the same poll). A pipeline
  // that finished with none of them (its stages ended while the image was
  // being restored) is a failure: the context status becomes "error" (code
  // 0x6000 reported unless a stage set a status) and the result 1. An image
  // that asr had restored before its thread ended is done (2), whatever
  // stopped it: its volume stays restored. Never 0.
  static int pollImage(PipelineManager& pipeline, const std::shared_ptr<RecoveryContext>& context,
                       RecoveryCmdRunner& runner, const std::function<void(unsigned int)>& pause,
                       unsigned int pollMs = 500);
  // Copies "progress" (by "identifier"), "total_progress" and
  // "total_need_transferd" of the runner's `current` document into the kept
  // one; a document of the wrong form is logged and changes nothing.
  static void mergeRestoreProgress(const Json::Value& current);
  // Records `status` for the image of `context`: "cancel" on every volume
  // without a status; otherwise on the group's System and Data volumes, or
  // the single volume.
  static void updateRestoreVolumeStatus(const std::shared_ptr<RecoveryContext>& context, const std::string& status);
  // The restore result with "restore_status" derived from the volume and
  // delete statuses, unless a status was stored already.
  static Json::Value outputRestoreStatus();
  // Deletes the plan's volumes to delete through `runner`, recording each
  // one's delete status; -1 at the first failure or refused identifier.
  static int deleteUserSelectedVolume(const MappingInfo& plan, CmdRunner& runner);
  static int deleteUserSelectedVolume(const MappingInfo& plan);

 private:
  struct RestoreJob;
  void loop();
  // The steps of the job up to the images; the teardown is the caller's.
  void runJob(RestoreJob& job);
  // Checks the whole plan before anything changes on the disks and gives
  // each image its bytes to transfer; false (the refusal recorded) when the
  // job must not go on.
  bool checkPlan(RestoreJob& job);
  void restoreImages(RestoreJob& job);
  // Restores the data image the context holds; false when the job must stop.
  bool restoreDataImage(RestoreJob& job, bool group, const std::string& uuid, const std::string& targetContainer);
  // Restores the system volume group (the Migration Assistant hand-over).
  void restoreSystemGroup(RestoreJob& job);
  void teardown(RestoreJob& job);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  bool running_ = false;   // a job is running outside the lock
  bool stopping_ = false;  // join() was called
  std::thread thread_;
};
