// Runs shell command texts with "/bin/sh -c" in a process group of their own.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

#include "executor/cmd-result.h"

// The one way the system runs a command-line tool: tries with a 500 ms pause
// after each failing one, a time-out in whole seconds, an abort flag another
// thread may raise, and a kill of the child's whole process group when a try
// is stopped.
//
// Everything a run needs is local to the call, so one executor may serve runs
// on several threads at once; the abort flag stops all of them. The virtual
// methods are the seam through which tests script command replies.
// Non-copyable.
class Executor {
 public:
  Executor();
  virtual ~Executor();
  Executor(const Executor&) = delete;
  Executor& operator=(const Executor&) = delete;

  // Runs `command` up to `tries` times until one try exits 0; pauses 500 ms
  // after every try that exits non-zero (the last included). `timeoutSeconds`
  // above 0 stops a try that runs longer than that many whole seconds; a
  // time-out or a raised abort flag terminates the child's process group and
  // ends the run at once with code -1 and the texts read so far. With `log`
  // off the lines of the run itself (its start, output and failed tries) are
  // not written; a failure to start or read, a stop and the DEBUG return line
  // always are. `compact` drops line feeds and tabs from the logged success
  // output only. Never throws; blocks the calling
  // thread for the whole run. Every child started is reaped before return.
  virtual CmdResult executeCmd(const std::string& command, int tries, int timeoutSeconds, bool log = true,
                               bool compact = false);

  // Starts `command` with "/bin/sh -c" as leader of a new process group. Mode
  // "r": returns (child's standard output, child's standard error) for reading;
  // any other mode: returns (child's standard input for writing, null). The
  // caller owns the streams (fclose) and must reap the child, whose id lands in
  // `pid`, with getProcessResult. On failure returns two null streams, with
  // nothing left running. Thread-safe.
  virtual std::pair<FILE*, FILE*> popen2(const std::string& command, const std::string& mode, int& pid);

  // Sends SIGTERM to the process group led by `pid` and, at once and without
  // grace time, SIGKILL, so that no member survives (one that ignores SIGTERM
  // included). A `pid` of 1 or less is refused (it would name this process's
  // own group or every process) and, like a failed SIGTERM, only logged; no
  // SIGKILL follows then. Does not reap the leader; getProcessResult does.
  // Thread-safe.
  virtual void terminateProccess(int pid);

  // Waits, blocking, for the child `pid` and returns its exit status (0-255),
  // 128 + the signal number when a signal ended it, or -1 when the wait fails.
  // Thread-safe.
  virtual int getProcessResult(int pid);

  // Reads the abort flag. Thread-safe.
  bool isAbort();
  // Raises or clears the abort flag; a raised flag stops running tries at their
  // next reading pass and every new try. Thread-safe.
  void setAbort(bool abort);
  // Clears the abort flag. Thread-safe.
  void init();

 private:
  std::mutex mutex_;
  bool abort_ = false;
};
