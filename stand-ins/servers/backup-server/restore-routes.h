// The backup server's side of a restore, as the backup-server stand-in serves
// it: the restore sign-in token (with the server's public key and address),
// the device token, the restore-stream certificate, the task registration,
// the progress and final reports, the connection test, and the cancel
// notification's long poll.
//
//   StandIn::RestoreRoutes restore(server, identity, {"dp.test", "DEVICE-TOKEN"});
//   ... restore.cancel();   // the pending (or next) poll answers: cancelled
#pragma once

#include <json/json.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "stand-ins/servers/backup-server/backup-server.h"

namespace StandIn {

struct RestoreRouteOptions {
  // The address the sign-in token lists for the backup server.
  std::string serverHost = "dp.test";
  // The device token endpoint 51 gives; it is also the restore stream's token.
  std::string deviceToken = "DEVICE-TOKEN";
  // What the registration answers.
  uint64_t runningTaskId = 501;
  std::string resultUuid = "result-501";
  // A notification poll with nothing to say ends with 408 after this.
  std::chrono::milliseconds pollFor{std::chrono::seconds(5)};
};

// Adds the routes to `server` (later routes of the server still win) and
// keeps what the polls wait on. Must outlive the server's listeners: stop the
// server first. Thread-safe.
class RestoreRoutes {
 public:
  // `identity`: the server's certificate and key files (its certificate body
  // is the stream certificate, its public key goes into the sign-in token).
  // Throws std::runtime_error when they cannot be read.
  RestoreRoutes(BackupServer& server, const TlsIdentity& identity, RestoreRouteOptions options);
  ~RestoreRoutes();
  RestoreRoutes(const RestoreRoutes&) = delete;
  RestoreRoutes& operator=(const RestoreRoutes&) = delete;

  // The server cancels the restore: the poll waiting now, or the next one,
  // answers 200 with a notification (once).
  void cancel();
  // Ends every waiting poll (408) and makes later ones end at once.
  void release();
  // Notification polls received so far, counted as they arrive (the
  // server's record has a poll only once it is answered).
  int pollsReceived() const;

  // A sign-in token whose payload is `payload` (no signature is checked by
  // the client); for tests.
  static std::string makeToken(const Json::Value& payload);

 private:
  struct Shared {
    std::mutex mutex;
    std::condition_variable wake;
    bool cancelPending = false;
    bool released = false;
    int polls = 0;
  };
  std::shared_ptr<Shared> shared_;
};

}  // namespace StandIn
