// The real wizard program started for one test under the off-screen platform,
// with its roots in a temporary folder, a private single-instance name and the
// widget kit's test control on, and the recovery-service stand-in answering on
// the wizard's socket.
//
//   WizardProcess wizard;
//   wizard.service().setScript(script);
//   ASSERT_TRUE(wizard.start());
//   Json::Value shown = wizard.dump();          // what shows, as JSON
//   EXPECT_EQ(wizard.handOver("open"), 0);      // a second start
//
// Not thread-safe.
#pragma once

#include <json/json.h>
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

#include "stand-ins/servers/recovery-service/scripted-recovery-service.h"
#include "tests/support/temp-dir.h"

class WizardProcess {
 public:
  WizardProcess();
  // Kills a wizard still running and stops the stand-in.
  ~WizardProcess();
  WizardProcess(const WizardProcess&) = delete;
  WizardProcess& operator=(const WizardProcess&) = delete;

  // The stand-in service, listening from construction on.
  standins::ScriptedRecoveryService& service() { return service_; }
  // Stops the stand-in: the wizard then finds no service.
  void stopService();

  // A private resource folder: the build's resources plus "config.json"
  // holding `settings`. Call before start().
  void setSettings(const Json::Value& settings);
  // An environment variable for the wizard and its second starts.
  void setEnv(const std::string& name, const std::string& value) { env_[name] = value; }
  // Creates the debug switch in the resource folder (a private one, see
  // setSettings, made when there is none yet): the wizard writes its debug
  // lines too. Call before start().
  void switchDebugLogOn();
  // The standard output and error of the wizard and its second starts go to
  // one file, read by output(), instead of the test's. Call before start().
  void captureOutput();

  // Starts the wizard. False when it cannot be started.
  bool start();
  // Waits (at most the suite's limit for a hung test) for the exit; the exit
  // status, 128 + signal, or -1.
  int waitExit();
  // Starts the program a second time with `argument` (none when empty) and
  // returns its exit status.
  int handOver(const std::string& argument);

  // What shows: the kit's dump, parsed; null when it did not come.
  Json::Value dump();
  // The first shown window of `className` whose texts hold `text`, polling
  // up to the suite's limit for a hung test; null when none showed.
  Json::Value waitForWindow(const std::string& className, const std::string& text);
  // Saves a screenshot as `name`.png in CORVESSA_SCREENSHOT_DIR, when set.
  void screenshot(const std::string& name);

  // Sheets the wizard ran, one JSON object a line (title, text, buttons).
  std::vector<Json::Value> sheets() const;
  // Polls until a sheet titled `title` was logged; false after the suite's
  // limit for a hung test.
  bool waitForSheet(const std::string& title) const;
  // The wizard's log.
  std::string log() const;
  // The folder of the wizard's log files.
  std::string logFolder() const;
  // What the wizard and its second starts wrote to their standard output and
  // error since captureOutput().
  std::string output() const;

  const std::string& root() const { return root_.path(); }

 private:
  pid_t spawn(const std::vector<std::string>& args);

  TempDir root_{"wizard-app", TempDir::kShortBase};
  standins::ScriptedRecoveryService service_;
  bool serviceRunning_ = false;
  std::map<std::string, std::string> env_;
  int outputFd_ = -1;
  pid_t pid_ = -1;
  int exitStatus_ = -1;
  int counter_ = 0;
};
