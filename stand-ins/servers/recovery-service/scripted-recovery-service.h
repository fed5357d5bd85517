// A stand-in recovery service that answers the wizard from a script.
//
// The script is a JSON object keyed by action, or by "action/sub_action" (tried
// first) for "get_privilege_status", or "*" for any other action. Each key holds
// an array of answers used in turn, the last one repeating. An answer is an
// object with:
//   "reply"     the JSON reply (default {"error":{"code":24576}})
//   "delay_ms"  wait this long before answering
//   "close"     true: close the connection without an answer
//   "raw"       a text sent in place of the JSON reply (a reply that is not JSON)
//   "split"     true: write the framed reply a few bytes at a time
// An action without a script answers {"error":{"code":24576}}. Like the service,
// it echoes "action" and "sub_action" into every "get_privilege_status" reply
// whose request names a sub-action, and it closes a connection whose request is
// not JSON without an answer.
#pragma once

#include <json/json.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace DomainIpc {
class IpcServer;
}

namespace standins {

class ScriptedRecoveryService {
 public:
  ScriptedRecoveryService();
  ~ScriptedRecoveryService();
  ScriptedRecoveryService(const ScriptedRecoveryService&) = delete;
  ScriptedRecoveryService& operator=(const ScriptedRecoveryService&) = delete;

  // Replaces the script and starts every action's answers from the first.
  // Thread-safe.
  void setScript(const Json::Value& script);
  // Each parsed request is also appended to `path` as one compact JSON line
  // (empty: no file). Call before start().
  void setLogFile(const std::string& path);

  // Listens on `socketPath` and serves on a thread of its own. 0, or -1 when the
  // socket cannot be opened.
  int start(const std::string& socketPath);
  // Stops serving (waking the waiting loop at once) and removes the socket.
  void stop();

  // Every parsed request so far, oldest first. Thread-safe.
  std::vector<Json::Value> requests() const;
  void clearRequests();

  // Serves one accepted connection on `fd` and closes it; exposed for main().
  void serve(int fd);

 private:
  Json::Value nextAnswer(const Json::Value& request);
  void run();

  mutable std::mutex mutex_;
  Json::Value script_;
  std::vector<std::pair<std::string, size_t>> cursors_;
  std::vector<Json::Value> requests_;
  std::string logFile_;
  std::string socketPath_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  std::unique_ptr<DomainIpc::IpcServer> server_;
};

}  // namespace standins
