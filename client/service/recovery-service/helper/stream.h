// The service's restore stream: one open stream on the backup server's
// restore service for one restore task, through which byte ranges of the
// backed-up images are read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "dedup-agent/restore/read-result.h"
#include "quorvex/auth-info.h"

namespace Helper {

// Calling order on one stream: create, waitStream, the setters, open, any
// number of read / getDataSize / keepAlive, close, destruction. getAuthInfo is
// valid between create and close. No operation takes a lock: one thread uses a
// stream at a time, except that keepAlive may run on a second thread while a
// read runs.
class Stream {
 public:
  using InterruptCondition = std::function<bool()>;
  using WriteCallback = std::function<void(const DedupAgent::Restore::ReadResult&)>;
  using TimeoutCallback = std::function<void()>;

  // The restore's main account id in decimal, "private_key", the device
  // sign-in token and the backup's encryption password; never changed.
  Stream(const std::string& taskId, const std::string& keyName, const std::string& token, const std::string& password)
      : taskId(taskId), keyName(keyName), token(token), password(password) {}
  virtual ~Stream() = default;
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  // Opens the library stream with the restore-stream certificate (PEM) and
  // the restore's connection id; does nothing when one is open. Throws what
  // the settings, the API service or the library throw.
  virtual void create(const std::string& certificate, const std::string& connectionId) = 0;
  // Waits until the stream is ready: false at once without a library stream;
  // a negative `tries` waits without limit. The server's busy and rollback
  // kinds are logged and waited out; the interrupt condition, asked before
  // each wait, ends it with Nimbra::Recovery::StopConditionMet; other kinds
  // pass to the caller.
  virtual bool waitStream(int waitTime, int tries) = 0;
  // Sets the image path later reads refer to.
  virtual void open(const std::string& path) = 0;
  // Delivers [offset, offset + length) of the open image to the write
  // callback, ending with a FileEnd piece. Throws the library's kinds and
  // whatever the callbacks throw.
  virtual void read(uint64_t offset, uint64_t length) = 0;
  // Drops the library stream and the path.
  virtual void close() = 0;
  // True while a path is set.
  virtual bool isOpen() const = 0;
  // The stream's credentials. Throws the library's kinds.
  virtual quorvex::AuthInfo getAuthInfo() = 0;
  // Keeps the server's side alive; failures are logged and swallowed.
  virtual void keepAlive() = 0;
  // The data bytes of the range in the open image; 0 on a failure (logged).
  virtual uint64_t getDataSize(uint64_t offset, uint64_t length) = 0;

  // Each replaces the stored function; an empty one clears it.
  void setInterruptCondition(InterruptCondition condition) { interruptCondition = std::move(condition); }
  void setWriteCallback(WriteCallback callback) { writeCallback = std::move(callback); }
  void setTimeoutCallback(TimeoutCallback callback) { timeoutCallback = std::move(callback); }
  // True when an interrupt condition is set and holds: long work done with the
  // stream's credentials outside its own waits stops on it too.
  bool interrupted() const { return interruptCondition && interruptCondition(); }

 protected:
  std::string path;
  const std::string taskId;
  const std::string keyName;
  const std::string token;
  const std::string password;
  InterruptCondition interruptCondition;
  WriteCallback writeCallback;
  TimeoutCallback timeoutCallback;
};

}  // namespace Helper
