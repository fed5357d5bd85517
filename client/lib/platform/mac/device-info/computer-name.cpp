/*
 * Runs scutil through a pipe to read the Mac's computer name and keeps its first output line.
 * getComputerName then trims the blanks around that line. Every failure is logged and gives the
 * empty text.
 */
#include "platform/mac/device-info/computer-name.h"

#include <stdio.h>
#include <sys/wait.h>

#include "log/log.h"

namespace {

// The command's exit status as a shell reports it.
int exitStatus(int status) {
  // -1 means pclose itself failed. Any other value is decoded as a shell does: a process killed by
  // signal 9 gives 128 + 9 = 137.
  if (status == -1) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return status;
}

}  // namespace

std::string getComputerNameByPlatform() {
  const char* const command = "scutil --get ComputerName";
  FILE* pipe = popen(command, "r");
  if (!pipe) {
    LOG_ERROR("utility_debug", "popen() failed");
    return std::string();
  }
  char buffer[1024];
  // There is a single fread, so output longer than 1024 bytes is cut, and a completely full buffer
  // is the only sign that this happened.
  size_t size = fread(buffer, 1, sizeof(buffer), pipe);
  if (size == sizeof(buffer)) LOG_WARN("utility_debug", "buffer size too small");
  if (ferror(pipe)) {
    LOG_ERROR("utility_debug", "fread error");
    pclose(pipe);
    return std::string();
  }
  int status = pclose(pipe);
  if (status != 0) {
    LOG_ERROR("utility_debug", "exec command '%s' failed, errno %d", command, exitStatus(status));
    return std::string();
  }
  // The text is built from the byte count because the buffer has no terminating null.
  std::string name(buffer, size);
  size_t lineEnd = name.find('\n');
  if (lineEnd != std::string::npos) name.erase(lineEnd);
  return name;
}

std::string getComputerName() {
  std::string name = getComputerNameByPlatform();
  const char* const blanks = " \t\n\r";
  size_t first = name.find_first_not_of(blanks);
  if (first == std::string::npos) return name;
  size_t last = name.find_last_not_of(blanks);
  return name.substr(first, last - first + 1);
}
