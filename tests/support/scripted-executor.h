// A scripted Executor for unit tests: code under test runs its commands through
// it, and it answers each from an ordered script instead of starting a process.
//
// Typical use:
//
//   auto executor = std::make_shared<ScriptedExecutor>();
//   executor->expect("diskutil info -plist 'disk3s1'", 0, readFixture("diskutil/info-volume-mounted.plist"))
//           .expect("diskutil unmount 'disk3s1'", 1, "", "Unmount failed");
//   CmdRunner runner(executor);
//   ... run the operation ...
//   EXPECT_TRUE(executor->consumed()) << executor->pending();
//   EXPECT_EQ(executor->calls()[1].timeoutSeconds, 30);
//
// Every executeCmd call is recorded (command, tries, time-out, log and compact
// switches) whether or not it matches. A call whose command is not the next
// expected one is reported with ADD_FAILURE and answered with code -1 and empty
// texts; the script does not advance, so the expected step still waits. The
// executor's own abort flag is neither read nor changed by the script; a step
// may run an action after it is answered (for example raising the abort flag,
// as another thread would). popen2, terminateProccess and getProcessResult are
// not scripted: calling them is reported with ADD_FAILURE.
//
// Thread-safe: calls from several threads are answered one at a time, in the
// order they take the lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "executor/executor.h"

class ScriptedExecutor : public Executor {
 public:
  // One executeCmd call as the code under test made it.
  struct Call {
    std::string command;
    int tries = 0;
    int timeoutSeconds = 0;
    bool log = false;
    bool compact = false;
  };

  ScriptedExecutor();
  ~ScriptedExecutor() override;

  // Appends one expected command (compared exactly) and the result it gets.
  // Returns *this for chaining.
  ScriptedExecutor& expect(const std::string& command, int32_t code = 0, const std::string& output = "",
                           const std::string& errorOutput = "");
  // Appends `times` identical steps.
  ScriptedExecutor& expectRepeated(size_t times, const std::string& command, int32_t code = 0,
                                   const std::string& output = "", const std::string& errorOutput = "");
  // Runs `action` right after the step appended last has been answered (on the
  // calling thread, outside the executor's lock). Must follow an expect.
  ScriptedExecutor& then(std::function<void()> action);

  // Answers from the script (see above) and records the call.
  CmdResult executeCmd(const std::string& command, int tries, int timeoutSeconds, bool log = true,
                       bool compact = false) override;
  // Not scripted: report a failure and return two null streams, pid -1.
  std::pair<FILE*, FILE*> popen2(const std::string& command, const std::string& mode, int& pid) override;
  // Not scripted: report a failure.
  void terminateProccess(int pid) override;
  // Not scripted: report a failure and return -1.
  int getProcessResult(int pid) override;

  // Every executeCmd call so far, in order (shared with siblings).
  std::vector<Call> calls() const;
  // The command texts of calls(), in order.
  std::vector<std::string> commands() const;
  // True when every expected step has been answered.
  bool consumed() const;
  // How many expected steps are still waiting.
  size_t remaining() const;
  // The commands still waiting, one per line, for failure messages.
  std::string pending() const;

  // Another executor that answers from the same script and records into the
  // same call list, but has an abort flag of its own: what a separate runner
  // of the code under test would get.
  std::shared_ptr<ScriptedExecutor> sibling() const;

 private:
  struct State;
  explicit ScriptedExecutor(std::shared_ptr<State> state);
  std::shared_ptr<State> state_;
};
