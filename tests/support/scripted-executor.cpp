/*
 * Keeps the script and the call log in one shared State behind a mutex, so an executor and its
 * siblings consume the same queue of steps and append to the same list. executeCmd records every
 * call first and then compares it with the front step. On a match it pops that step and runs the
 * step's action after releasing the lock. On a mismatch or an empty script it reports a failure
 * and returns a default-constructed CmdResult without popping anything.
 */
#include "tests/support/scripted-executor.h"

#include <gtest/gtest.h>

#include <deque>
#include <mutex>
#include <sstream>

namespace {

// action is empty unless then was called while this step was last in the queue.
struct Step {
  std::string command;
  CmdResult result;
  std::function<void()> action;
};

}  // namespace

// The mutex is mutable so the const queries can lock it.
struct ScriptedExecutor::State {
  mutable std::mutex mutex;
  std::deque<Step> script;
  std::vector<Call> calls;
};

ScriptedExecutor::ScriptedExecutor() : state_(std::make_shared<State>()) {}

// Used only by sibling, to share an existing State.
ScriptedExecutor::ScriptedExecutor(std::shared_ptr<State> state) : state_(std::move(state)) {}

ScriptedExecutor::~ScriptedExecutor() = default;

ScriptedExecutor& ScriptedExecutor::expect(const std::string& command, int32_t code, const std::string& output,
                                           const std::string& errorOutput) {
  return expectRepeated(1, command, code, output, errorOutput);
}

ScriptedExecutor& ScriptedExecutor::expectRepeated(size_t times, const std::string& command, int32_t code,
                                                   const std::string& output, const std::string& errorOutput) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  // A count of zero appends nothing.
  for (size_t i = 0; i < times; ++i) {
    Step step;
    step.command = command;
    step.result.code = code;
    step.result.output = output;
    step.result.errorOutput = errorOutput;
    state_->script.push_back(std::move(step));
  }
  return *this;
}

ScriptedExecutor& ScriptedExecutor::then(std::function<void()> action) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  // Because the queue is first in, first out, a non-empty queue's back is always the most recently
  // appended step. After expectRepeated, only the last copy gets the action.
  if (state_->script.empty()) {
    ADD_FAILURE() << "ScriptedExecutor::then without a waiting step";
    return *this;
  }
  state_->script.back().action = std::move(action);
  return *this;
}

CmdResult ScriptedExecutor::executeCmd(const std::string& command, int tries, int timeoutSeconds, bool log,
                                       bool compact) {
  CmdResult result;
  std::function<void()> action;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    // Recorded before any check, so mismatched and surplus calls appear in calls() too.
    state_->calls.push_back(Call{command, tries, timeoutSeconds, log, compact});
    if (state_->script.empty()) {
      ADD_FAILURE() << "unexpected command '" << command << "': the script is used up";
      return result;
    }
    if (state_->script.front().command != command) {
      ADD_FAILURE() << "unexpected command '" << command << "', expected '" << state_->script.front().command << "'";
      return result;
    }
    result = state_->script.front().result;
    // Moved out with the step, so the action can run at most once.
    action = std::move(state_->script.front().action);
    state_->script.pop_front();
  }
  // Run outside the lock because an action that calls back into this executor or a sibling would
  // otherwise block on the non-recursive mutex.
  if (action) action();
  return result;
}

std::pair<FILE*, FILE*> ScriptedExecutor::popen2(const std::string& command, const std::string&, int& pid) {
  ADD_FAILURE() << "ScriptedExecutor does not start processes (popen2 '" << command << "')";
  pid = -1;
  return {nullptr, nullptr};
}

void ScriptedExecutor::terminateProccess(int pid) {
  ADD_FAILURE() << "ScriptedExecutor has no process to terminate (" << pid << ")";
}

int ScriptedExecutor::getProcessResult(int pid) {
  ADD_FAILURE() << "ScriptedExecutor has no process to wait for (" << pid << ")";
  return -1;
}

std::vector<ScriptedExecutor::Call> ScriptedExecutor::calls() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->calls;
}

std::vector<std::string> ScriptedExecutor::commands() const {
  std::vector<std::string> texts;
  // Works on the copy returned by calls(), so the lock is not held while the texts are built.
  for (const Call& call : calls()) texts.push_back(call.command);
  return texts;
}

bool ScriptedExecutor::consumed() const { return remaining() == 0; }

size_t ScriptedExecutor::remaining() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->script.size();
}

std::string ScriptedExecutor::pending() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  std::ostringstream text;
  for (const Step& step : state_->script) text << step.command << "\n";
  return text.str();
}

std::shared_ptr<ScriptedExecutor> ScriptedExecutor::sibling() const {
  // Built with new rather than make_shared because the constructor taking a State is private.
  return std::shared_ptr<ScriptedExecutor>(new ScriptedExecutor(state_));
}
