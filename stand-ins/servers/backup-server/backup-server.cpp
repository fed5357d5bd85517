#include "stand-ins/servers/backup-server/backup-server.h"

#include <httplib.h>
#include <strings.h>

#include <atomic>
#include <optional>
#include <thread>

#include "stand-ins/servers/backup-server/request-checks.h"

namespace StandIn {

namespace {
constexpr size_t kWorkers = 64;

// Headers the library adds to every request it hands over; not sent by clients.
bool isLibraryHeader(const std::string& name) {
  return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}
}  // namespace

// strcasecmp orders names without regard to letter case, so the header multimap treats "Cookie"
// and "cookie" as one key and find matches either spelling.
bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const {
  return strcasecmp(a.c_str(), b.c_str()) < 0;
}

std::string Exchange::header(const std::string& name) const {
  auto found = headers.find(name);
  // An absent header and an empty one both give the empty text; callers that must tell them apart
  // call count first.
  return found == headers.end() ? std::string() : found->second;
}

Reply Reply::json(int status, const std::string& body) {
  Reply reply;
  reply.status = status;
  reply.body = body;
  return reply;
}

Reply Reply::text(int status, const std::string& body, const std::string& contentType) {
  Reply reply = json(status, body);
  reply.contentType = contentType;
  return reply;
}

Reply Reply::hang(std::chrono::milliseconds forAtMost) {
  Reply reply;
  reply.action = Action::Hang;
  reply.hangFor = forAtMost;
  return reply;
}

Reply Reply::close() {
  Reply reply;
  reply.action = Action::Close;
  return reply;
}

struct BackupServer::Listener {
  explicit Listener(const TlsIdentity& identity) : server(identity.certPath.c_str(), identity.keyPath.c_str()) {}
  httplib::SSLServer server;
  std::thread thread;
};

BackupServer::BackupServer(const TlsIdentity& identity) : identity_(identity) {}

BackupServer::~BackupServer() { stop(); }

int BackupServer::listen(const std::string& host, int port) {
  auto listener = std::make_unique<Listener>(identity_);
  if (!listener->server.is_valid()) return -1;
  auto handler = [this](const httplib::Request& request, httplib::Response& response) { serve(request, response); };
  listener->server.Get(".*", handler);
  listener->server.Post(".*", handler);
  listener->server.Put(".*", handler);
  listener->server.Patch(".*", handler);
  listener->server.Delete(".*", handler);
  // A loaded test machine may take seconds for a handshake or between two
  // requests of one connection: the library's 5 s read limit and 5 requests
  // per connection would drop exchanges a real server serves.
  listener->server.set_read_timeout(30);
  listener->server.set_keep_alive_max_count(1000000);
  // Each connection kept alive holds a worker while it lasts (the library's
  // default is one per core): a restore's streams keep several each, besides
  // the long polls.
  listener->server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  // A reply's header and body go out as separate writes: without this, each
  // reply on a kept-alive connection waits for the client's delayed ACK
  // (some 40 ms a request).
  listener->server.set_tcp_nodelay(true);

  // Port 0 asks for any free port and yields the one chosen; otherwise the given port is returned
  // only if binding succeeds.
  int bound = port == 0 ? listener->server.bind_to_any_port(host) : (listener->server.bind_to_port(host, port) ? port : -1);
  if (bound <= 0) return -1;
  httplib::SSLServer* server = &listener->server;
  auto ended = std::make_shared<std::atomic<bool>>(false);
  listener->thread = std::thread([server, ended] {
    server->listen_after_bind();
    *ended = true;
  });
  while (!server->is_running() && !*ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (*ended) {
    listener->thread.join();
    return -1;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  // Cleared so that a server stopped earlier serves again, and hanging replies on the new listener
  // wait their full time.
  stopping_ = false;
  listeners_.push_back(std::move(listener));
  return bound;
}

void BackupServer::stop() {
  std::vector<std::unique_ptr<Listener>> listeners;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    // Listeners are moved out under the lock and stopped outside it, because their handlers take
    // mutex_ to record exchanges and joining while holding it could deadlock. A second call finds
    // the list empty.
    listeners.swap(listeners_);
  }
  stopped_.notify_all();
  for (auto& listener : listeners) {
    listener->server.stop();
    if (listener->thread.joinable()) listener->thread.join();
  }
}

void BackupServer::route(const std::string& method, const std::string& pathPattern, Reply reply) {
  routeResponder(method, pathPattern, [reply](const Exchange&) { return reply; });
}

void BackupServer::routeSequence(const std::string& method, const std::string& pathPattern,
                                 std::vector<Reply> replies) {
  // The counter and its mutex are shared by the responder's copies, so each route keeps its own
  // position in its list.
  auto state = std::make_shared<std::pair<std::mutex, size_t>>();
  auto shared = std::make_shared<std::vector<Reply>>(std::move(replies));
  routeResponder(method, pathPattern, [state, shared](const Exchange&) {
    std::lock_guard<std::mutex> lock(state->first);
    if (shared->empty()) return Reply::json(200, "");
    // Clamps at the last reply: with {A, B} the requests get A (index 0), then B (index 1), then B
    // again, since min(2, 1) is 1.
    size_t index = std::min(state->second++, shared->size() - 1);
    return (*shared)[index];
  });
}

void BackupServer::routeFailing(const std::string& method, const std::string& pathPattern, int times, Reply failure,
                                Reply success) {
  // A negative count becomes zero; times 2 gives failure, failure, success, and routeSequence then
  // repeats success.
  std::vector<Reply> replies(static_cast<size_t>(std::max(times, 0)), failure);
  replies.push_back(std::move(success));
  routeSequence(method, pathPattern, std::move(replies));
}

void BackupServer::routeResponder(const std::string& method, const std::string& pathPattern, Responder responder) {
  std::lock_guard<std::mutex> lock(mutex_);
  routes_.push_back({method, std::regex(pathPattern), std::move(responder)});
}

void BackupServer::clearRoutes() {
  std::lock_guard<std::mutex> lock(mutex_);
  routes_.clear();
}

std::vector<Exchange> BackupServer::exchanges() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return exchanges_;
}

size_t BackupServer::exchangeCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return exchanges_.size();
}

void BackupServer::clearExchanges() {
  std::lock_guard<std::mutex> lock(mutex_);
  exchanges_.clear();
}

void BackupServer::setObserver(std::function<void(const Exchange&)> observer) {
  std::lock_guard<std::mutex> lock(mutex_);
  observer_ = std::move(observer);
}

void BackupServer::setChecks(std::shared_ptr<const RequestChecks> checks) {
  std::lock_guard<std::mutex> lock(mutex_);
  checks_ = std::move(checks);
}

Reply BackupServer::dispatch(const Exchange& exchange) {
  Responder responder;
  std::shared_ptr<const RequestChecks> checks;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    checks = checks_;
    // Walks from the newest route backwards, so a route added later overrides an older one whose
    // pattern overlaps it.
    for (auto route = routes_.rbegin(); route != routes_.rend(); ++route) {
      if (route->method != "*" && route->method != exchange.method) continue;
      if (!std::regex_match(exchange.path, route->pattern)) continue;
      responder = route->responder;
      break;
    }
  }
  // Checks run outside the lock on the copied pointer, and even when no route matched, so a
  // refusal answers in place of the 404.
  if (checks) {
    if (std::optional<Reply> refusal = checks->check(exchange, exchange.path)) return *refusal;
  }
  return responder ? responder(exchange) : Reply::json(404, R"({"error":"no route"})");
}

void BackupServer::serve(const httplib::Request& request, httplib::Response& response) {
  Exchange exchange;
  exchange.method = request.method;
  exchange.target = request.target;
  // Splits the raw target at the first "?": "/a?b=1" gives path "/a" and query "b=1"; without a
  // "?" the query is empty.
  size_t mark = request.target.find('?');
  exchange.path = request.target.substr(0, mark);
  exchange.query = mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
  for (const auto& header : request.headers)
    if (!isLibraryHeader(header.first)) exchange.headers.emplace(header.first, header.second);
  exchange.body = request.body;
  exchange.port = request.local_port;
  exchange.remotePort = request.remote_port;
  exchange.host = request.get_header_value("Host");

  // Routes match the decoded path; the record keeps the raw one.
  Exchange matched = exchange;
  matched.path = request.path;
  Reply reply = dispatch(matched);

  std::function<void(const Exchange&)> observer;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The raw exchange is recorded before the reply is acted on, so a request that hangs or is
    // closed still appears in the record.
    exchanges_.push_back(exchange);
    observer = observer_;
  }
  // Called outside the lock, so a slow observer, or one that calls back into the server, does not
  // block other workers.
  if (observer) observer(exchange);

  switch (reply.action) {
    case Reply::Action::Hang: {
      std::unique_lock<std::mutex> lock(mutex_);
      // Returns when hangFor ends or when stop sets stopping_; either way the client gets 503.
      stopped_.wait_for(lock, reply.hangFor, [this] { return stopping_; });
      response.status = 503;
      return;
    }
    case Reply::Action::Close:
      response.status = reply.status;
      // The provider writes nothing and returns false, so the library sends the status line and
      // headers and then ends the connection.
      response.set_chunked_content_provider(reply.contentType, [](size_t, httplib::DataSink&) { return false; });
      return;
    case Reply::Action::Answer:
      break;
  }
  response.status = reply.status;
  for (const auto& header : reply.headers) response.set_header(header.first.c_str(), header.second);
  if (!reply.body.empty()) response.set_content(reply.body, reply.contentType.c_str());
}

}  // namespace StandIn
