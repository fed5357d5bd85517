/*
 * Runs the wizard program as a child process for one test and reaches it only through files and
 * second starts. The constructor prepares a temporary root, starts the scripted recovery service
 * on the wizard's socket and fills the child's environment. start() spawns the program and polls
 * for its single-instance file; dump() and screenshot() each spawn a second instance with a
 * test-control argument and poll for the file it writes. The child's pid and an exit already seen
 * by start() are kept for waitExit() and the destructor.
 */
#include "tests/integration/wizard-app/wizard-process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "json/json-utils.h"
#include "tests/support/file-bytes.h"
#include "tests/support/spawn.h"
#include "tests/support/wait.h"

namespace fs = std::filesystem;

namespace {

// CORVESSA_BINARY_DIR comes from the build; the program and the resources setSettings links both
// live under this bundle.
const std::string kBundle = std::string(CORVESSA_BINARY_DIR) + "/corvessa-recovery-bundle";

// Text that does not parse gives a null value instead of an error, which dump() passes on as
// "nothing came".
Json::Value parse(const std::string& text) {
  Json::Value value;
  return JsonUtils::FromString(text, &value, nullptr) ? value : Json::Value();
}

// Shell-style status: the exit code, 128 plus the signal (SIGKILL, 9, gives 137), or -1 when
// neither applies.
int statusOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

// Polls at most every 50 ms: each poll of a window is a start of the wizard.
template <typename Done>
bool eventually(Done done) {
  return corvessa::testing::eventually(done, std::chrono::milliseconds(50));
}

// Substring match, so a window counts when any text, button or its title merely contains `text`.
bool textsHold(const Json::Value& window, const std::string& text) {
  for (const char* key : {"texts", "buttons"})
    for (const Json::Value& t : window[key])
      if (t.asString().find(text) != std::string::npos) return true;
  return window["title"].asString().find(text) != std::string::npos;
}

}  // namespace

WizardProcess::WizardProcess() {
  fs::create_directories(root() + "/tmp");
  service_.setLogFile(root() + "/requests.log");
  // Started before the wizard so the socket is already there at launch; the flag lets
  // stopService() and the destructor stop only a service that started.
  serviceRunning_ = service_.start(root() + "/tmp/quorvane-corvessa-recoveryd.sock") == 0;
  env_["QT_QPA_PLATFORM"] = "offscreen";
  env_["CORVESSA_ROOT"] = root();
  env_["QUORKIT_SINGLE_APP_ID"] = root() + "/single-instance";
  env_["QUORKIT_TEST_CONTROL"] = "1";
  env_["QUORKIT_SHEET_LOG"] = root() + "/sheets.log";
  env_["QUORKIT_LANGUAGE"] = "enu";
}

// The child is reaped after the kill so no zombie is left, and only then is the service stopped
// and the output file closed.
WizardProcess::~WizardProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  stopService();
  if (outputFd_ >= 0) close(outputFd_);
}

void WizardProcess::stopService() {
  if (serviceRunning_) service_.stop();
  serviceRunning_ = false;
}

void WizardProcess::setSettings(const Json::Value& settings) {
  const std::string resources = root() + "/Resources";
  fs::create_directories(resources);
  // Each entry of the build's resources is linked by name, so the private folder offers everything
  // the bundle has plus its own config.json.
  for (const auto& entry : fs::directory_iterator(kBundle + "/Resources"))
    fs::create_symlink(entry.path(), resources + "/" + entry.path().filename().string());
  std::ofstream(resources + "/config.json") << settings.toStyledString();
  env_["CORVESSA_WIZARD_RESOURCES"] = resources;
}

void WizardProcess::switchDebugLogOn() {
  if (env_.count("CORVESSA_WIZARD_RESOURCES") == 0) setSettings(Json::Value(Json::objectValue));
  // Only the file's existence matters; it is created empty.
  std::ofstream(env_["CORVESSA_WIZARD_RESOURCES"] + "/recovery.debug");
}

void WizardProcess::captureOutput() {
  if (outputFd_ < 0)
    outputFd_ = open((root() + "/output.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

pid_t WizardProcess::spawn(const std::vector<std::string>& args) {
  const std::string program = kBundle + "/MacOS/corvessa-recovery";
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  return spawnProcess(program, argv, env_, outputFd_, outputFd_);
}

bool WizardProcess::start() {
  pid_ = spawn({});
  if (pid_ <= 0) return false;
  // Second starts only hand over once the first instance listens.
  const std::string listening = env_["QUORKIT_SINGLE_APP_ID"];
  // True also when the child ended before listening: its status is kept in exitStatus_ and pid_
  // cleared, so waitExit() reports it without waiting.
  return eventually([&] {
    if (fs::exists(listening)) return true;
    int status = 0;
    // WNOHANG gives 0 while the child runs; only a return equal to pid_ means it has ended.
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    pid_ = -1;  // ended already: waitExit tells how
    exitStatus_ = statusOf(status);
    return true;
  });
}

namespace {

// The exit status of `pid`, or -1 when it has not ended within the suite's
// limit for a hung test.
int waitFor(pid_t pid) {
  int status = 0;
  pid_t done = 0;
  // Polling stops on any non-zero waitpid result; a -1 error then fails the check below and yields
  // -1 too.
  if (!eventually([&] { return (done = waitpid(pid, &status, WNOHANG)) != 0; })) return -1;
  return done == pid ? statusOf(status) : -1;
}

}  // namespace

int WizardProcess::waitExit() {
  if (pid_ <= 0) return exitStatus_;
  const int status = waitFor(pid_);
  // On -1 pid_ is kept, so the destructor still kills the child.
  if (status != -1) pid_ = -1;
  return status;
}

int WizardProcess::handOver(const std::string& argument) {
  const pid_t pid = spawn(argument.empty() ? std::vector<std::string>{} : std::vector<std::string>{argument});
  if (pid <= 0) return -1;
  const int status = waitFor(pid);
  // A second start that did not end is killed and reaped so it cannot outlive the call.
  if (status == -1) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  return status;
}

Json::Value WizardProcess::dump() {
  // A fresh name per call (dump-1.json, dump-2.json) keeps an older file from satisfying the
  // existence poll.
  const std::string path = root() + "/dump-" + std::to_string(++counter_) + ".json";
  if (handOver("quorkit-test:dump " + path) != 0) return Json::Value();
  // The poll's result is not checked; whatever is read then is parsed.
  eventually([&] { return fs::exists(path); });
  return parse(readFileBytes(path));
}

Json::Value WizardProcess::waitForWindow(const std::string& className, const std::string& text) {
  Json::Value found;
  // Each poll starts another instance; when several windows match, the last one listed is kept.
  eventually([&] {
    const Json::Value shown = dump();
    for (const Json::Value& window : shown["windows"])
      if (window["class"].asString() == className && textsHold(window, text)) found = window;
    return !found.isNull();
  });
  return found;
}

void WizardProcess::screenshot(const std::string& name) {
  const char* dir = std::getenv("CORVESSA_SCREENSHOT_DIR");
  if (!dir || !*dir) return;
  const std::string path = std::string(dir) + "/" + name + ".png";
  if (handOver("quorkit-test:grab " + path) != 0) return;
  eventually([&] { return fs::exists(path); });
}

std::vector<Json::Value> WizardProcess::sheets() const {
  std::vector<Json::Value> out;
  // One parse per non-empty line; a line that does not parse becomes a null entry.
  std::istringstream lines(readFileBytes(root() + "/sheets.log"));
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) out.push_back(parse(line));
  return out;
}

bool WizardProcess::waitForSheet(const std::string& title) const {
  return eventually([&] {
    for (const Json::Value& sheet : sheets())
      if (sheet["title"].asString() == title) return true;
    return false;
  });
}

std::string WizardProcess::log() const { return readFileBytes(logFolder() + "/ui.log"); }

std::string WizardProcess::logFolder() const { return root() + "/Library/Quorvane/RedizuziRozaduvo/log"; }

std::string WizardProcess::output() const { return readFileBytes(root() + "/output.log"); }
