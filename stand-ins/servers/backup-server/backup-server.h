// The HTTPS stand-in of the management console, identity service and backup
// server: it answers routes that tests add from scripted replies and records
// every exchange it receives.
//
//   StandIn::TestPki pki(dir);
//   StandIn::BackupServer server(pki.issue("dp", {"localhost", "127.0.0.1"}));
//   server.route("POST", "/api/v2/auth", StandIn::Reply::json(200, R"({"id":"t"})"));
//   int port = server.listen("127.0.0.1", 0);
//   ... client calls ...
//   server.exchanges()[0].headers  // what the client sent
//
// Loopback only. Every operation is thread-safe; handlers run on the server's
// worker threads.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "stand-ins/servers/backup-server/test-pki.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace StandIn {

class RequestChecks;

// Header names compared without regard to letter case.
struct CaseInsensitiveLess {
  bool operator()(const std::string& a, const std::string& b) const;
};
using HeaderMultimap = std::multimap<std::string, std::string, CaseInsensitiveLess>;

// One request as the server received it.
struct Exchange {
  std::string method;
  std::string target;  // raw path and query, as on the request line
  std::string path;    // raw path (no query), not decoded
  std::string query;   // raw query text after "?", not decoded
  HeaderMultimap headers;
  std::string body;
  int port = 0;        // the local port the request arrived on
  int remotePort = 0;  // the client's port: the same for requests over one connection
  std::string host;    // the Host header

  // The first value of header `name` (any letter case), or the empty text.
  std::string header(const std::string& name) const;
};

// What a route answers.
struct Reply {
  enum class Action {
    Answer,  // status, headers and body
    Hang,    // answer nothing until `hangFor` ends (then 503) or the server stops
    Close,   // send the status line and headers, then drop the connection
  };

  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;  // sent as it is
  std::string contentType = "application/json";
  Action action = Action::Answer;
  std::chrono::milliseconds hangFor{std::chrono::seconds(60)};

  static Reply json(int status, const std::string& body);
  static Reply text(int status, const std::string& body, const std::string& contentType = "text/html");
  static Reply hang(std::chrono::milliseconds forAtMost = std::chrono::seconds(60));
  static Reply close();
};

// Computes a route's reply from what was received (checks of digests and
// tokens, echoes). Runs on a worker thread.
using Responder = std::function<Reply(const Exchange&)>;

class BackupServer {
 public:
  // Serves with `identity`'s certificate and key.
  explicit BackupServer(const TlsIdentity& identity);
  // Stops every listener.
  ~BackupServer();
  BackupServer(const BackupServer&) = delete;
  BackupServer& operator=(const BackupServer&) = delete;

  // Starts one more listener on `host` (a loopback address) and `port` (0: any
  // free port); all listeners share the routes and the record. Returns the port,
  // or -1 when it cannot be bound. Returns once the listener accepts.
  int listen(const std::string& host, int port);
  // Stops every listener; hanging replies end at once. Idempotent.
  void stop();

  // Routes match `method` ("*" for any) and the whole decoded path against
  // `pathPattern` (an ECMAScript regular expression; a plain path matches
  // itself). The route added last wins. An unmatched request is recorded and
  // answered 404 {"error":"no route"}.
  //
  // Always the same reply.
  void route(const std::string& method, const std::string& pathPattern, Reply reply);
  // The replies in order, the last one repeated once the list is used up.
  void routeSequence(const std::string& method, const std::string& pathPattern, std::vector<Reply> replies);
  // `failure` for the first `times` requests, then `success` for ever.
  void routeFailing(const std::string& method, const std::string& pathPattern, int times, Reply failure,
                    Reply success);
  // The reply the responder computes.
  void routeResponder(const std::string& method, const std::string& pathPattern, Responder responder);
  // Removes every route.
  void clearRoutes();

  // Checks every request passes before its route answers; a refusal answers
  // in the route's place (and is recorded like any exchange). Null: none.
  void setChecks(std::shared_ptr<const class RequestChecks> checks);

  // Every request received so far, in arrival order.
  std::vector<Exchange> exchanges() const;
  size_t exchangeCount() const;
  void clearExchanges();
  // Called with each exchange as it is recorded (for example to log it).
  void setObserver(std::function<void(const Exchange&)> observer);

 private:
  struct Listener;
  struct Route {
    std::string method;
    std::regex pattern;
    Responder responder;
  };

  Reply dispatch(const Exchange& exchange);
  void serve(const httplib::Request& request, httplib::Response& response);

  TlsIdentity identity_;
  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::vector<Route> routes_;
  std::shared_ptr<const RequestChecks> checks_;
  std::vector<Exchange> exchanges_;
  std::function<void(const Exchange&)> observer_;
  std::vector<std::unique_ptr<Listener>> listeners_;
};

}  // namespace StandIn
