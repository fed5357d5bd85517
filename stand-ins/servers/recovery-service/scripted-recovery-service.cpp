/*
 * Runs a Unix-socket server on its own thread and answers each request from a JSON script. run
 * accepts one connection at a time and passes it to serve. serve reads one framed request, records
 * and logs it, and picks an answer with nextAnswer while holding the mutex. It then applies the
 * answer's delay, close, raw and split options outside the lock. nextAnswer keeps a cursor per
 * key, so repeated requests walk through that key's answers, and setScript clears the cursors.
 * stop wakes the accept wait with a dummy connection, then joins the thread before closing the
 * server.
 */
#include "stand-ins/servers/recovery-service/scripted-recovery-service.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>

#include "ipc/ipc-client.h"
#include "ipc/ipc-server.h"
#include "json/json-utils.h"

namespace standins {
namespace {

// The error code sent whenever the script supplies no reply for a request.
constexpr Json::UInt64 kGeneralError = 0x6000;

Json::Value generalError() {
  Json::Value reply(Json::objectValue);
  reply["error"]["code"] = kGeneralError;
  return reply;
}

// The frame written a few bytes at a time, so the reader must join pieces.
void writeSplit(int fd, const std::string& text) {
  // The terminator is split along with the text, so a reader cannot see the end until the last
  // piece. A 12-byte frame goes out as 5, 5 and 2 bytes.
  const std::string frame = text + DomainIpc::IpcClient::kTerminator;
  for (size_t at = 0; at < frame.size(); at += 5) {
    const size_t n = std::min<size_t>(5, frame.size() - at);
    // A short or failed send ends the write silently; MSG_NOSIGNAL avoids SIGPIPE if the peer has
    // gone.
    if (::send(fd, frame.data() + at, n, MSG_NOSIGNAL) != static_cast<ssize_t>(n)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

ScriptedRecoveryService::ScriptedRecoveryService() : script_(Json::objectValue) {}

ScriptedRecoveryService::~ScriptedRecoveryService() { stop(); }

void ScriptedRecoveryService::setScript(const Json::Value& script) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A non-object script is replaced by an empty one, so every action then gets the general error.
  script_ = script.isObject() ? script : Json::Value(Json::objectValue);
  cursors_.clear();
}

void ScriptedRecoveryService::setLogFile(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  logFile_ = path;
}

int ScriptedRecoveryService::start(const std::string& socketPath) {
  server_ = std::make_unique<DomainIpc::IpcServer>();
  if (server_->open(socketPath) != 0) {
    server_.reset();
    return -1;
  }
  socketPath_ = socketPath;
  // Cleared before the thread starts, so a service that was stopped earlier can be started again.
  stopping_ = false;
  thread_ = std::thread([this] { run(); });
  return 0;
}

void ScriptedRecoveryService::stop() {
  // Returns at once when start never succeeded or stop has already run, so the destructor's call
  // is a no-op in those cases.
  if (!thread_.joinable()) return;
  stopping_ = true;
  // Wake the accept wait at once instead of after its time-out.
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd >= 0) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // strncpy with size minus one leaves the zeroed last byte as the terminator; a longer path is
    // cut off.
    std::strncpy(addr.sun_path, socketPath_.c_str(), sizeof(addr.sun_path) - 1);
    ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    ::close(fd);
  }
  // The thread is joined before the server is closed because run uses server_ until it returns.
  thread_.join();
  server_->close();
  server_.reset();
}

void ScriptedRecoveryService::run() {
  while (!stopping_) {
    if (!server_->isReady()) continue;
    const int fd = server_->accept();
    if (fd < 0) continue;
    // The wake-up connection made by stop lands here and is dropped rather than served.
    if (stopping_) {
      ::close(fd);
      break;
    }
    serve(fd);
  }
}

void ScriptedRecoveryService::serve(int fd) {
  std::string text;
  Json::Value request;
  // A receive error or non-JSON text closes the connection with no reply, and the request is not
  // recorded.
  if (DomainIpc::IpcClient::recv(fd, text) != 0 || !JsonUtils::FromString(text, &request, nullptr)) {
    ::close(fd);
    return;
  }
  Json::Value answer;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(request);
    // Logging inside the lock keeps the log lines in the same order as requests_.
    if (!logFile_.empty()) std::ofstream(logFile_, std::ios::app) << JsonUtils::ToString(request) << '\n';
    answer = nextAnswer(request);
  }
  // The delay runs outside the lock, so a slow answer does not block setScript, requests() or
  // other logging.
  if (answer.isMember("delay_ms"))
    std::this_thread::sleep_for(std::chrono::milliseconds(answer["delay_ms"].asInt()));
  if (answer.get("close", false).asBool()) {
    ::close(fd);
    return;
  }
  std::string out;
  if (answer["raw"].isString()) {
    out = answer["raw"].asString();
  } else {
    // An answer without "reply" gets the general error; this includes the empty object nextAnswer
    // returns when nothing matches.
    Json::Value reply = answer.isMember("reply") ? answer["reply"] : generalError();
    const Json::Value& sub = request["sub_action"];
    // The echo happens only when the request names a text sub_action and the reply is an object
    // that can take the members.
    if (request["action"] == "get_privilege_status" && sub.isString() && reply.isObject()) {
      reply["action"] = request["action"];
      reply["sub_action"] = sub;
    }
    out = reply.toStyledString();
  }
  if (answer.get("split", false).asBool())
    writeSplit(fd, out);
  else
    DomainIpc::IpcClient::send(fd, out);
  ::shutdown(fd, SHUT_RDWR);
  ::close(fd);
}

Json::Value ScriptedRecoveryService::nextAnswer(const Json::Value& request) {
  const std::string action = request["action"].isString() ? request["action"].asString() : std::string();
  std::string key;
  // Lookup order is "action/sub_action", then the bare action, then "*". Example: action "a" with
  // sub_action "x" tries "a/x" first.
  if (request["sub_action"].isString() && script_.isMember(action + "/" + request["sub_action"].asString()))
    key = action + "/" + request["sub_action"].asString();
  else if (script_.isMember(action))
    key = action;
  else if (script_.isMember("*"))
    key = "*";
  else
    return Json::Value(Json::objectValue);
  const Json::Value& answers = script_[key];
  // An empty or non-array entry also leads to the general error.
  if (!answers.isArray() || answers.empty()) return Json::Value(Json::objectValue);
  // Cursors are found by key and created at 0 on a key's first use.
  size_t* cursor = nullptr;
  for (auto& c : cursors_)
    if (c.first == key) cursor = &c.second;
  if (!cursor) {
    cursors_.emplace_back(key, 0);
    cursor = &cursors_.back().second;
  }
  // The cursor keeps counting past the end, but the index is clamped, so three answers are served
  // as 0, 1, 2, 2, 2.
  const Json::ArrayIndex at = static_cast<Json::ArrayIndex>(std::min<size_t>(*cursor, answers.size() - 1));
  ++*cursor;
  return answers[at];
}

std::vector<Json::Value> ScriptedRecoveryService::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

void ScriptedRecoveryService::clearRequests() {
  std::lock_guard<std::mutex> lock(mutex_);
  requests_.clear();
}

}  // namespace standins
