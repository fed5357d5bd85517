// Restores the images of one restore job, one at a time, each on an image
// thread of its own: a write-protected virtual disk for the image, the disk
// macOS presents for it, the APFS container inside, then asr onto the local
// target (or, for the boot volume group, the hand-over to Migration
// Assistant), and last the removal of the virtual disk. Keeps the per-volume
// progress and builds the progress document "get_status" reports.
#pragma once

#include <json/json.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "context/recovery-context.h"
#include "disk-layout/apfs-volume-group.h"
#include "disk-layout/apfs-volume.h"
#include "disk-layout/mapping-info.h"
#include "executor/executor.h"
#include "mac-utils/asr-cmd-runner/asr-cmd-runner.h"
#include "mac-utils/asr-cmd-runner/volume-data.h"
#include "mac-utils/cmd-runner/cmd-runner.h"
#include "threads/source-volume-info.h"

class KextDevice;

// Threads: the restore job's thread calls every public operation but the
// image steps; `go` and the steps (getSourceDiskVolumeInfo … the teardowns)
// run on the image thread. `init`, `close`, `restoreImage`, `getRestoreStatus`
// and `waitRestoreImage` (for its whole wait) hold the runner's mutex, which
// the image thread never takes. The progress operations take no lock: they
// touch state only the job's thread uses. The owner destroys the runner only
// after `waitRestoreImage` has returned. Not copyable.
class RecoveryCmdRunner {
 public:
  // Makes the executor of a runner of its own, whose abort flag is clear, for
  // the steps that must still run while the image is aborted.
  using ExecutorFactory = std::function<std::shared_ptr<Executor>()>;
  // Pauses the image thread for the given milliseconds.
  using PauseFunction = std::function<void(unsigned int milliseconds)>;

  // Name of the volume the asr step creates when the target replaces nothing.
  static const char* const kTempVolumeName;  // "Quor_corvessa_temp_volume"
  static const char* const kMigrationAssistantPath;
  static const char* const kMigrationDaemonPath;

  // Where an image failed, for the job's failure code. An image that did
  // not fail (or has not run) says kStepNone.
  enum ImageStep {
    kStepNone,
    kStepVirtualDisk,     // the virtual disk could not be added
    kStepPresentedDisk,   // the disk macOS presents, its HFS volume or image
    kStepContainer,       // the APFS container inside the image
    kStepSourceVolumes,   // the image's volumes or their snapshots
    kStepTargetVolume,    // the temporary target volume could not be made
    kStepAsr,             // asr failed (see asrCode)
    kStepMigration,       // the Migration Assistant hand-over ended
    kStepAborted,         // the image was aborted
    kStepOther,           // a plan text refused, an unexpected exception
  };
  struct ImageFailure {
    ImageStep step = kStepNone;
    ASRResultCode asrCode = kASRResultSuccess;  // with kStepAsr
  };

  RecoveryCmdRunner();
  // As above with the image's commands run through `executor`, the
  // teardown's own runners over `freshExecutor()` and every wait through
  // `pause`; empty functions keep the defaults (new Executors, real waits, of
  // which those of the image's own steps end early once the image is
  // aborted, and those of the teardown do not).
  RecoveryCmdRunner(std::shared_ptr<Executor> executor, ExecutorFactory freshExecutor, PauseFunction pause);
  ~RecoveryCmdRunner();
  RecoveryCmdRunner(const RecoveryCmdRunner&) = delete;
  RecoveryCmdRunner& operator=(const RecoveryCmdRunner&) = delete;

  // Builds one asr runner per image key of the plan ("asr_vgs",
  // "asr_volumes", and "system_vg" when restored) and a progress record per
  // volume, then opens the kernel extension controller. 0, or -1 when the
  // controller cannot be opened (the records stay).
  int init(const MappingInfo& plan);
  // Retries the removal of virtual disks the extension kept after a
  // successful image, then closes the kernel extension controller; 0 or -1.
  // No image may run (call it after waitRestoreImage).
  int close();

  // The current image's context; call before restoreImage.
  void setContext(std::shared_ptr<RecoveryContext> context);
  // Clears the abort flags and starts `go` for the context's image on a new
  // thread.
  void restoreImage();
  // 0 while the image runs (or when its result was already taken), else once:
  // 1 aborted, 2 done, 3 error.
  int getRestoreStatus();
  // Raises the abort flags and returns when the image thread has ended.
  void waitRestoreImage();
  // Waits `milliseconds`, or less once the image thread has ended (a full
  // wait when no image was started or its result was already taken). The
  // job's poll waits here, so that an image's end is seen at once.
  void waitImageEnd(unsigned int milliseconds);
  // Milliseconds the last image's thread spent tearing its virtual disk down
  // (and its temporary volume after a failure). Meaningful once
  // waitRestoreImage returned.
  uint64_t lastTeardownMs() const { return m_teardown_ms; }
  bool isAbort() const { return m_abort; }
  // Where the last image failed. Any thread; meaningful once
  // getRestoreStatus answered or waitRestoreImage returned.
  ImageFailure lastImageFailure() const;
  // True once asr has restored the current image into its target: that
  // volume is restored and stays, whatever stops the image afterwards. Any
  // thread; final once waitRestoreImage returned.
  bool imageRestored() const { return m_image_restored; }

  // The restore progress document: "platform", "individual_progress" (one
  // entry per volume with "need_transferd"), "total_progress" (never
  // decreases), "total_need_transferd".
  Json::Value getRestoreProgress();
  // Sets the progress of every known volume of the group (or the volume) to 100.
  void setImageProgressAsComplete(const APFSVolumeGroup& group);
  void setImageProgressAsComplete(const APFSVolume& volume);
  // Every volume of the group (or the volume) needs `bytes` to transfer.
  void setImageNeedTransferSize(const APFSVolumeGroup& group, uint64_t bytes);
  void setImageNeedTransferSize(const APFSVolume& volume, uint64_t bytes);

  // ---- The image thread's steps ------------------------------------------

  // Restores one image: 0, or -1 after the failure teardown (a malformed
  // image name returns -1 before anything is added). Never throws: an
  // unexpected exception is a failure that still tears the image down.
  int go(const std::string& imageName, uint64_t containerSize);
  // Adds the image's write-protected virtual disk; 0 or -1.
  int addDevice(const std::string& imageName, uint64_t containerSize);
  // Reads the container's volumes and the snapshots of the System, Data and
  // role-less ones into `map`; 0 or -1.
  int getSourceDiskVolumeInfo(SourceVolumeMap& map);
  // Picks the source and snapshot, picks or creates the target and runs asr;
  // 0 or -1. A single volume whose snapshot is missing is restored live (its
  // snapshots listed without it, or its role not listed at all); one whose
  // listing failed is not restored. A temporary target is entered in the
  // ledger of created volumes before it is created (none is created when the
  // ledger refuses) and stays there until asr has restored into it, or until
  // it is deleted.
  int asr(const SourceVolumeMap& map);
  // Mounts the container's System and Data volumes; 0 or -1.
  int mountSourceContainerVolumes();
  // Tells the wizard the volumes are mounted and waits for the user to reach
  // Migration Assistant: true, or false on abort.
  bool waitUIReadyMigrate();
  // Follows Migration Assistant and its daemon until they end: -1 always
  // (the abort flag raised when they ended).
  int monitorMigrationAssistant();
  // Longest any command of an image's teardown may run, in seconds: the
  // unmounts, detaches and forced fall-backs, the listings and open-file
  // listings between them, and the temporary volume's deletion. diskutil and
  // hdiutil end these within seconds, within tens of seconds on a loaded Mac;
  // one still running after two minutes is stuck, and waiting for it would
  // keep the image, and so the restore and its outcome, from ever ending. It
  // is stopped and counts as a failed step: logged, and the teardown goes on.
  static constexpr int kTeardownCommandSeconds = 120;
  // For tests: the bound above (0 or less: none). Set it while no image runs.
  void setTeardownCommandSeconds(int seconds) { m_teardown_seconds = seconds; }

  // Teardown after success: unmount, detach, then remove the virtual disk,
  // trying the removal a few times. 0, or -1 when the extension kept the
  // disk: it is remembered and removed before the next image's disk is added
  // or at close. The restored data is not touched either way. Its commands
  // go through the image's executor, each within the teardown's bound.
  int removeDevice();
  // Teardown after a failure: the disk first goes dummy, then unmount and
  // detach with a runner that is not aborted, each command within the
  // teardown's bound, then removal. 0 or -1.
  int abortDevice(bool bootVolumeGroup);
  // Deletes the temporary target volume this image's asr step created and
  // asr did not restore into, by the identifier its creation gave; nothing
  // else, whatever its name. A failed deletion (one stopped at the
  // teardown's bound included) is logged and the volume stays in the ledger
  // of created volumes, for the next service start.
  void removeQuorTempVolumeIfExist();
  // The temporary target volume of the current image that is still to be
  // removed on failure, or empty (for tests and logs).
  std::string tempVolume() const { return m_temp_volume; }
  // Deletes the Spotlight index of every mountable volume but Recovery, VM
  // and Preboot, and turns indexing off. 0.
  int disableSourceVolumeSpotlight(const SourceVolumeMap& map);

  // The disks of the current image (for tests and logs).
  std::string kextDisk() const { return m_kext_disk; }
  std::string imageDisk() const { return m_image_disk; }
  std::string containerDisk() const { return m_container_disk; }
  KextDevice* device() const { return m_device; }

 private:
  // The steps of go between the name check and the teardown.
  int runImage(const std::string& imageName, uint64_t containerSize, bool bootVolumeGroup);
  // The Migration Assistant hand-over of the boot volume group.
  int handOverToMigration();
  // Logs and answers true when the image is aborted.
  bool abortedNow();
  // The asr runner of the current image's key, or null.
  ASRCmdRunner* currentAsrRunner();
  // Lists the APFS container m_container_disk; 0 or -1 (logged).
  int listSourceContainer(PropertyList& volumes);
  // Records, then creates the temporary target volume in `container` and
  // remembers it for the failure teardown; 0 or -1.
  int createTempVolume(const std::string& container, std::string& identifier);
  std::shared_ptr<Executor> freshExecutor() const;
  // A fixed wait (the teardown's): the abort does not cut it short.
  void pause(unsigned int milliseconds) const;
  // A wait of the image's own steps, cut short once the image is aborted.
  void pauseUnlessAborted(unsigned int milliseconds);
  // Raises m_abort and wakes the image's waits.
  void raiseAbort();
  // A runner of the teardown over `executor`: the teardown's waits, and
  // every command within the teardown's bound.
  std::unique_ptr<CmdRunner> teardownRunner(std::shared_ptr<Executor> executor) const;
  // Unmounts the container, detaches the attached image and unmounts the
  // presented disk through a teardown runner over `executor`, logging each
  // failure and going on.
  void releaseDisks(std::shared_ptr<Executor> executor, const char* firstLine);
  // Removes the disk `id` from the extension and forgets the image's disks;
  // -1 (they stay, for a retry) when the extension keeps it.
  int removeFromExtension(int id);
  void clearDevice();
  // Removes the disks the extension kept after earlier successful images;
  // those that still stay are kept for the next try.
  void removeKeptDevices();
  void fail(ImageStep step, ASRResultCode asrCode = kASRResultSuccess);

  std::atomic<bool> m_abort{false};
  // Set by the image thread once asr succeeded for the current image.
  std::atomic<bool> m_image_restored{false};
  // Wakes the image's waits when m_abort is raised.
  std::mutex m_wake_mutex;
  std::condition_variable m_wake;
  std::mutex m_mutex;
  std::future<int> m_future;
  CmdRunner m_cmd_runner;
  std::shared_ptr<RecoveryContext> m_context;
  std::map<std::string, std::unique_ptr<ASRCmdRunner>> m_asr_runners;
  std::unordered_map<std::string, VolumeData> m_volume_progress;
  std::unordered_map<std::string, uint64_t> m_need_transfer;
  double m_total_progress = 0;
  KextDevice* m_device = nullptr;
  std::string m_container_disk;
  std::string m_kext_disk;
  std::string m_image_disk;
  // The temporary target volume the asr step created for the current image,
  // and its ledger ticket; cleared once asr restored into it or it is gone.
  std::string m_temp_volume;
  uint64_t m_temp_ticket = 0;
  // Virtual disks the extension kept after a successful image.
  std::vector<int> m_kept_devices;
  mutable std::mutex m_failure_mutex;
  ImageFailure m_failure;
  // The bytes the current image must transfer (its asr phase line), set
  // before its thread starts; the last image's teardown time.
  uint64_t m_image_bytes = 0;
  std::atomic<uint64_t> m_teardown_ms{0};

  ExecutorFactory m_fresh_executor;
  PauseFunction m_pause;
  int m_teardown_seconds = kTeardownCommandSeconds;
};
