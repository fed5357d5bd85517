// The real recovery service program, started for one test on the simulated
// Mac, and a client that talks to it over its socket.
//
//   ServiceProcess service;                       // a fresh root folder
//   ASSERT_TRUE(service.start());                 // waits for the socket
//   Json::Value reply;
//   ASSERT_TRUE(service.request(R"({"action":"get_status"})", reply));
//   EXPECT_EQ(service.stop(), 0);                 // SIGTERM, exit status
//
// The service runs with CORVESSA_ROOT at a temporary folder (its socket,
// working space, app folder and the privacy database all lie below it), the
// simulated Mac's tools first on PATH (tests/support/service-process/sim-mac-run.sh), a
// private copy of the demo Mac's world file and a simulated kernel (sim-kextd
// of its own, the extension's bundle in the app folder). Not thread-safe.
#pragma once

#include <json/json.h>
#include <sys/types.h>

#include <map>
#include <memory>
#include <string>

#include "tests/support/temp-dir.h"

namespace simkext {
class SimKextdLauncher;
}

class ServiceProcess {
 public:
  // Makes the root folder with the folders a Mac already has and copies the
  // world file `world` (the demo Mac's when empty) into it.
  explicit ServiceProcess(const std::string& world = "");
  // Kills a service still running (SIGKILL) and reaps it; stops the kernel.
  ~ServiceProcess();
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  // Starts the service and waits (at most the suite's limit for a hung test)
  // until its socket accepts a connection. False when it exits first
  // or never listens; the service's log then goes to standard error.
  bool start();
  // Starts the service without waiting for it. False when it cannot be started.
  bool launch();
  // Sets an environment variable of the service from the next start on.
  void setEnv(const std::string& name, const std::string& value) { env_[name] = value; }
  // From the next start on, the certificates the service's HTTPS trusts are
  // the test CA's at `caPath` alone, not the system's too: the stand-in servers
  // are signed by it, and every request reads the whole bundle, which the
  // sanitizers make costly.
  void trustOnly(const std::string& caPath) {
    env_["CORVESSA_TEST_CA"] = caPath;
    env_["CORVESSA_SECURITY_SYSTEM_BUNDLE"] = "";
  }
  // From the next start on, the service's standard output and standard error
  // are appended to the file `path` instead of going to this program's.
  void captureOutput(const std::string& path) { outputPath_ = path; }
  // Writes the stored key/value entries the service finds at its next start.
  bool writeKeyValues(const Json::Value& entries);
  // The stored key/value entries as they are now (null when none are stored).
  Json::Value keyValues() const;
  // Sends SIGTERM and waits for the exit; returns the exit status (0-255), or
  // 128 + the signal that ended it, or -1 when it does not end within the
  // suite's limit for a hung test.
  int stop();
  // Waits for an exit without signalling; as stop.
  int waitExit();
  bool running() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

  // One framed exchange on a new connection: sends `text` with the
  // terminator and reads the reply. True with the reply's text when one came;
  // false when the service closed the connection without one.
  bool exchange(const std::string& text, std::string& reply);
  // Writes `bytes` as they are on a new connection, closes the writing side
  // and returns everything the service sent before closing (empty for no
  // reply). What a broken or hostile peer does.
  std::string sendRaw(const std::string& bytes);
  // A request and its parsed reply; false when no reply came or it is not JSON.
  bool request(const std::string& text, Json::Value& reply);
  bool request(const char* text, Json::Value& reply) { return request(std::string(text), reply); }
  bool request(const Json::Value& value, Json::Value& reply);

  const std::string& root() const { return root_.path(); }
  std::string socketPath() const;
  std::string workingSpace() const;
  std::string appFolder() const;
  std::string runningFile() const;
  std::string worldPath() const;
  std::string privacyDatabase() const;
  // Everything the service's main log files hold so far.
  std::string mainLog() const;
  // Everything every file of the service's log folder holds so far: the main
  // logs, the command logs and the kernel logs.
  std::string allLogs() const;
  // The simulated kernel's socket.
  std::string kernelSocket() const;

 private:
  TempDir root_;
  pid_t pid_ = -1;
  std::map<std::string, std::string> env_;
  std::string outputPath_;
  std::unique_ptr<simkext::SimKextdLauncher> kernel_;
};

// Writes the macOS privacy database at `path` with one row granting
// (auth_value 2) or denying (0) full disk access to the service's bundle.
bool writePrivacyDatabase(const std::string& path, bool granted);
