// The runner's frame, property-list reads and volume, disk and partition
// operations.
#include "mac-utils/cmd-runner/cmd-runner.h"

#include <unistd.h>

#include <optional>
#include <utility>

#include "log/log.h"
#include "mac-utils/cmd-runner/cmd-runner-text.h"
#include "mac-utils/command-template/command-template.h"
#include "mac-utils/disk-identifier/disk-identifier.h"
#include "utility/string-utils.h"

using cmd_runner_text::COMPONENT;

namespace {

// Converts milliseconds to the microseconds usleep takes, so 500 becomes 500000.
void sleepMilliseconds(unsigned int milliseconds) { usleep(static_cast<useconds_t>(milliseconds) * 1000); }

// The default factory for mount checks, making a new Executor for each call.
std::shared_ptr<Executor> newExecutor() { return std::make_shared<Executor>(); }

}  // namespace

// Splits on line feeds only: "a\n\nb" gives "a", "", "b". A trailing line feed adds no empty line,
// empty text gives no lines, and carriage returns stay in the lines.
std::vector<std::string> parseStringByLine(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A null pause and a null factory select the defaults below.
CmdRunner::CmdRunner(std::shared_ptr<Executor> executor) : CmdRunner(std::move(executor), nullptr, nullptr) {}

// Each missing collaborator is replaced: a null executor by a new Executor, a null pause by real
// sleeping, and a null factory by one that makes a new Executor per mount check. Passing them in
// lets pauses and mount checks be replaced.
CmdRunner::CmdRunner(std::shared_ptr<Executor> executor, PauseFunction pause, ExecutorFactory mountCheckExecutor)
    : executor_(executor ? std::move(executor) : std::make_shared<Executor>()),
      pause_(pause ? std::move(pause) : PauseFunction(sleepMilliseconds)),
      mountCheckExecutor_(mountCheckExecutor ? std::move(mountCheckExecutor) : ExecutorFactory(newExecutor)) {}

CmdRunner::~CmdRunner() = default;

bool CmdRunner::fill(const std::string& key, const std::vector<std::string>& args, std::string& command) const {
  // The table logs a refusal; running an error text would only fail later and less clearly.
  std::optional<std::string> filled = CommandTemplate::getInstance()->fill(key, args);
  // command is written only when the template fills; on refusal it keeps its old text.
  if (!filled) return false;
  command = std::move(*filled);
  return true;
}

// Output is always asked for in compact form, and the timeout passes through bounded.
CmdResult CmdRunner::run(const std::string& command, int tries, int timeout, bool log) {
  return executor_->executeCmd(command, tries, bounded(timeout), log, true);
}

// A positive timeLimit_ caps every wait and also replaces 0. With a limit of 60, a timeout of 30
// stays 30 while 0 and 120 both become 60. A limit of 0 or less leaves the timeout as given.
int CmdRunner::bounded(int timeout) const {
  if (timeLimit_ <= 0) return timeout;
  return timeout > 0 && timeout < timeLimit_ ? timeout : timeLimit_;
}

void CmdRunner::pause(unsigned int milliseconds) { pause_(milliseconds); }

void CmdRunner::pauseBeforePass(int pass) {
  // The first look goes at once: what it waits for (a disk macOS presents, a
  // volume just made or mounted) is often there already, and a miss costs
  // only the pause the next pass takes anyway.
  if (pass > 0) pause(500);
}

// Logs the operation name and the refused text so the refusal can be traced to its caller.
bool CmdRunner::acceptDiskArgument(const char* operation, const std::string& text) const {
  if (isDiskIdentifierOrDevicePath(text)) return true;
  LOG_ERROR(COMPONENT, "%s refuses '%s': not a disk identifier or device path", operation, text.c_str());
  return false;
}

// Fills, runs and logs a failure, reducing the result to 0 or -1; a refused template also gives
// -1, with nothing run.
int CmdRunner::runSingle(const std::string& key, const std::vector<std::string>& args, int tries, int timeout) {
  std::string command;
  if (!fill(key, args, command)) return -1;
  CmdResult result = run(command, tries, timeout);
  if (result.code != 0) {
    LOG_ERROR(COMPONENT, "'%s' failed with %d", command.c_str(), result.code);
    return -1;
  }
  return 0;
}

// ---- Property lists -----------------------------------------------------------

int CmdRunner::executeAndGetPropertyList(const std::string& command, PropertyList& list, int tries, int timeout,
                                         bool log) {
  // A command that succeeds but prints no property list still fails, and its whole output is
  // logged.
  CmdResult result = executor_->executeCmd(command, tries, bounded(timeout), log, true);
  if (result.code != 0) {
    LOG_ERROR(COMPONENT, "Failed to run command '%s', ret %d", command.c_str(), result.code);
    return -1;
  }
  if (list.load(result.output) != 0) {
    LOG_ERROR(COMPONENT, "Failed to load plist from %s, command '%s'", result.output.c_str(), command.c_str());
    return -1;
  }
  return 0;
}

int CmdRunner::getDiskInfo(const std::string& device, PropertyList& list) {
  std::string command;
  if (!fill("get-disk-info", {device}, command)) return -1;
  return executeAndGetPropertyList(command, list, 1, 0, true);
}

// ---- Volumes, disks and partitions ------------------------------------------------

int CmdRunner::formatDiskAPFS(const std::string& disk) {
  // Waits 500 ms before the first try and allows 5 tries.
  std::string command;
  if (!fill("create-container", {disk}, command)) return -1;
  pause(500);
  CmdResult result = run(command, 5, 0);
  if (result.code != 0) {
    LOG_ERROR(COMPONENT, "'%s' failed with %d", command.c_str(), result.code);
    return -1;
  }
  return 0;
}

int CmdRunner::createAPFSVolume(const std::string& container, const std::string& name, std::string& identifier) {
  // Cleared first, so identifier is empty after any failure.
  identifier.clear();
  std::string command;
  if (!fill("add-volume", {container, name}, command)) return -1;
  pause(500);
  CmdResult result = run(command, 1, 0);
  if (result.code != 0) {
    LOG_ERROR(COMPONENT, "'%s' failed with %d", command.c_str(), result.code);
    return -1;
  }
  // Every line naming the APFS operation's disk is parsed, and the last one that yields a disk
  // number wins; lines that yield none are skipped.
  for (const std::string& line : parseStringByLine(result.output)) {
    if (line.find("Disk from APFS operation:") == std::string::npos) continue;
    int disk = -1;
    int slice = -1;
    parseIdentifier(line, disk, slice);
    if (disk < 0) continue;
    identifier = getIdentifier(disk, slice);
  }
  if (identifier.empty()) {
    // Without the new volume's identifier the caller cannot use what diskutil made.
    LOG_ERROR(COMPONENT, "'%s' named no new volume, output '%s'", command.c_str(), result.output.c_str());
    return -1;
  }
  return 0;
}

// After creating the volume, polls the APFS listing on up to 10 passes for it in the named
// container, to read its APFSVolumeUUID. identifier stays set even when the UUID is never found
// and -1 is returned.
int CmdRunner::createAPFSVolume(const std::string& container, const std::string& name, std::string& identifier,
                                std::string& uuid) {
  if (createAPFSVolume(container, name, identifier) < 0) {
    LOG_ERROR(COMPONENT, "Create APFS volume on container disk '%s' failed", container.c_str());
    return -1;
  }
  std::string command;
  if (!fill("list-apfs-disk", {}, command)) return -1;
  uuid.clear();
  for (int pass = 0; pass < 10; ++pass) {
    pauseBeforePass(pass);
    if (executor_->isAbort()) {
      LOG_INFO(COMPONENT, "createAPFSVolume abort, return");
      return -1;
    }
    PropertyList list;
    if (executeAndGetPropertyList(command, list, 1, 0, true) < 0) {
      LOG_ERROR(COMPONENT, "failed to get apfs disk info");
      return -1;
    }
    PropertyList containers = list["Containers"];
    for (unsigned long i = 0; i < containers.getSize(); ++i) {
      PropertyList entry = containers[i];
      if (entry["ContainerReference"].asString() != container) continue;
      PropertyList volumes = entry["Volumes"];
      for (unsigned long j = 0; j < volumes.getSize(); ++j) {
        PropertyList volume = volumes[j];
        if (volume["DeviceIdentifier"].asString() == identifier) {
          uuid = volume["APFSVolumeUUID"].asString();
          return 0;
        }
      }
    }
    LOG_ERROR(COMPONENT, "Cannot get desired volume id '%s' in round '%d'", identifier.c_str(), pass);
  }
  return -1;
}

int CmdRunner::renameVolume(const std::string& volume, const std::string& newName) {
  return runSingle("rename-volume", {volume, newName}, 10, 0);
}

int CmdRunner::deleteAPFSVolume(const std::string& volume) {
  std::string command;
  if (!fill("delete-volume", {volume}, command)) return -1;
  LOG_INFO(COMPONENT, "Attempt to delete volume '%s'", volume.c_str());
  CmdResult result = run(command, 10, 0);
  if (result.code != 0) {
    LOG_ERROR(COMPONENT, "Delete volume fail with %d", result.code);
    return -1;
  }
  return 0;
}

int CmdRunner::partitionDisk(const std::string& disk, const std::vector<MacPartitionInfo>& partitions) {
  if (!acceptDiskArgument("partitionDisk", disk)) return -1;
  std::string layout;
  // Each partition adds its format, its name and its size in bytes with a B suffix, each followed
  // by a space; a partition of size 1000 ends with "1000B ". No partitions give an empty layout.
  for (const MacPartitionInfo& partition : partitions) {
    layout += shellWord(partition.format) + " " + quoteShellWord(partition.name) + " " + std::to_string(partition.size) +
              "B ";
  }
  std::string command;
  // The disk and the word GPT travel together in the template's first argument.
  if (!fill("partition-disk", {disk + " GPT", layout}, command)) return -1;
  CmdResult result = run(command, 10, 0);
  if (result.code != 0) {
    LOG_ERROR(COMPONENT, "'%s' failed with %d", command.c_str(), result.code);
    return -1;
  }
  return 0;
}

int CmdRunner::disableSpotlightIndexing(const std::string& mountPath) {
  std::string command;
  if (!fill("disable-spotlight", {mountPath}, command)) return -1;
  // Allows this command up to 120 s, subject to bounded.
  return run(command, 1, 120).code == 0 ? 0 : -1;
}

int CmdRunner::disableTimeMachineBackup(const std::string& path) {
  std::string command;
  if (!fill("disable-tmutil-volume", {path}, command)) return -1;
  return run(command, 1, 0).code == 0 ? 0 : -1;
}

int CmdRunner::updateHFSUuid(const std::string& device) { return runSingle("update-hfs-uuid", {device}, 1, 0); }

// Runs with logging off and up to 10 tries; false covers both a rejected UUID and a failed run.
bool CmdRunner::runMountEntryScript(const char* key, const std::string& uuid) {
  // The UUID lands inside an editor script, where a line feed or a slash
  // would add commands of its own.
  if (!cmd_runner_text::isUuidText(uuid)) {
    LOG_ERROR(COMPONENT, "'%s' is not a volume UUID", uuid.c_str());
    return false;
  }
  std::string command;
  if (!fill(key, {uuid}, command)) return false;
  return run(command, 10, 0, false).code == 0;
}

int CmdRunner::setVolumeDefaultMountEntry(const std::string& uuid) {
  if (!runMountEntryScript("add-fstab-default-mount-entry", uuid)) {
    LOG_ERROR(COMPONENT, "Failed to add default mount entry for volume '%s'", uuid.c_str());
    return -1;
  }
  return 0;
}

int CmdRunner::deleteVolumeDefaultMountEntry(const std::string& uuid) {
  if (!runMountEntryScript("delete-fstab-default-mount-entry", uuid)) {
    LOG_ERROR(COMPONENT, "Failed to delete default mount entry for volume '%s'", uuid.c_str());
    return -1;
  }
  return 0;
}

// ---- Log record ----------------------------------------------------------------

void CmdRunner::clearLogInfo() { logInfo_ = LogInfo(); }

// Returns a copy, so later calls do not change what the caller holds.
LogInfo CmdRunner::getLogInfo() const { return logInfo_; }
