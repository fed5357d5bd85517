/*
 * Answers requests for tests without any network. Each send records a copy of the request, then
 * takes the front queued response or builds a canned one from the request's path, base URL and
 * method. The queue and the record are process-wide statics shared by every mock. The
 * accepted-code list given at construction decides whether the resulting code reports success, and
 * the method-named conveniences skip both the record and the queue.
 */
#include "protocol/http/mock-sender.h"

#include <algorithm>

namespace Nimbra {
namespace Http {

// Consumed from the front, one per send call, before any canned reply is considered.
std::deque<Response> MockSender::fakes;
// Grows by one copy per send call; nothing in this file clears it.
std::vector<Request> MockSender::cache_req;

const char* const MockSender::kStorageQuotaBaseUrl = "https://storage-quota.test";
const char* const MockSender::kIdentityBaseUrl = "https://identity.test";
const char* const MockSender::kAgentUpdateTestBaseUrl = "https://agent-update.test";
const char* const MockSender::kAgentUpdateBaseUrl = "https://agent-update.example";

namespace {

const char* const kStreamToken = "mock-stream-token-0001";
const char* const kSubjectToken = "mock-subject-token-0001";
const char* const kProjectId = "0123456789abcdef0123456789abcdef";

const char* const kAgentUpdate = R"({
  "release_date": "2026-01-15", "os": "macOS",
  "version": {"major": 1, "minor": 2, "hotfix": 3, "build_number": 456},
  "installer": {"name": "agent.pkg", "url": "https://agent-update.test/agent.pkg", "checksum": "00ff"}})";
const char* const kProjects = R"({"projects": [{"id": "p1", "name": "first"}, {"id": "p2", "name": "second"}]})";
const char* const kContainers = R"({"containers": [{"name": "c1", "bytes": 1024}, {"name": "c2", "bytes": 0}]})";
const char* const kTarget = R"({"target": {"id": "t1", "quota": 1073741824}})";
const char* const kTargets = R"({"targets": [{"id": "t1", "quota": 1073741824}]})";
const char* const kUsers = R"({"success": true, "data": [
  {"uid": 1, "username": "ada", "description": "", "displayname": "Ada", "status": 1},
  {"uid": 2, "username": "bob", "description": "", "displayname": "Bob", "status": 1},
  {"uid": 3, "username": "cy", "description": "away", "displayname": "Cy", "status": 0}]})";

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The parse result is discarded, so the fixed texts above must be valid JSON for a test to see the
// expected body.
Json::Value parse(const char* text) {
  Json::Value value;
  parsePayload(text, value);
  return value;
}

// The reply headers become a copy of the request headers, replacing any set before.
void echo(const Request& request, Response& response) { response.headers = request.headers; }

// One status entry per "file_paths" element, all counters 0. A non-object payload or a missing or
// non-array member gives an empty array, and a non-string element gets an empty file_path.
void answerTaskStat(const Request& request, Response& response) {
  response.code = 200;
  response.data = Json::Value(Json::arrayValue);
  const Json::Value& paths = request.payload.isObject() ? request.payload["file_paths"] : Json::Value::nullSingleton();
  if (!paths.isArray()) return;
  for (const Json::Value& path : paths) {
    Json::Value status;
    status["file_path"] = path.isString() ? path.asString() : std::string();
    status["cloud_offset"] = 0;
    status["cloud_write_size"] = 0;
    status["status"] = 0;
    response.data.append(status);
  }
}

// One progress entry per query value in order, ignoring names: "tokenSkip" is left out, "tokenV1"
// gets a per-file block for fileA, and any other value gets delta 0 and 50 percent. The queries
// x=tokenV1, y=tokenSkip, z=t give two entries.
void answerStreamProgress(const Request& request, Response& response) {
  response.code = 200;
  response.data = Json::Value(Json::objectValue);
  Json::Value& progress = response.data["progress"] = Json::Value(Json::arrayValue);
  for (const auto& query : request.queries) {
    if (query.second == "tokenSkip") continue;
    Json::Value entry;
    entry["token"] = query.second;
    if (query.second == "tokenV1") {
      entry["file_paths"]["fileA"]["transfer_size"] = 25;
      entry["file_paths"]["fileA"]["delta_size"] = 25;
    } else {
      entry["delta_size"] = 0;
      entry["total_progress"] = 50.0;
    }
    progress.append(entry);
  }
}

// Used only for the storage-quota host: the exact path /v1/project, then any path containing
// "container", then any containing "target" by method. A PATCH or PUT to a target path, or an
// unmatched path, leaves the response untouched, which is code 0 for a fresh one.
void answerStorageQuota(const Request& request, Response& response) {
  if (request.path == "/v1/project") {
    echo(request, response);
    response.code = 200;
    response.data = parse(kProjects);
  } else if (contains(request.path, "container")) {
    echo(request, response);
    response.code = 200;
    response.data = parse(kContainers);
  } else if (contains(request.path, "target")) {
    switch (request.method) {
      case Method::POST:
        echo(request, response);
        response.code = 201;
        response.data = parse(kTarget);
        break;
      case Method::DELETE:
        echo(request, response);
        response.code = 204;
        break;
      case Method::GET:
        echo(request, response);
        response.code = 200;
        response.data = parse(kTargets);
        break;
      default:
        break;
    }
  }
}

// The canned reply for a request when no prepared response is queued.
void answerCanned(const Request& request, Response& response) {
  // Checked top to bottom with substring matches, so order matters: the task/stat and task/file
  // paths must come before the shorter task path that both contain. Host checks follow the path
  // checks, so a path match wins on any host.
  const std::string& path = request.path;
  if (contains(path, "/quintare-proxy/backup/internal/v1/task/stat")) {
    answerTaskStat(request, response);
  } else if (contains(path, "/quintare-proxy/backup/internal/v1/task/file")) {
    echo(request, response);
    response.code = 204;
  } else if (contains(path, "/quintare-proxy/backup/internal/v1/task")) {
    response.code = 200;
    response.data = Json::Value();
  } else if (contains(path, "/quintare/backup/v1/stream")) {
    response.code = 200;
    response.data = Json::Value(Json::arrayValue);
    Json::Value stream;
    stream["token"] = kStreamToken;
    stream["main_account_id"] = "1";
    response.data.append(stream);
  } else if (contains(path, "/quintare-proxy/backup/internal/v1/repo/target")) {
    echo(request, response);
    response.code = 204;
  } else if (contains(path, "/quintare-proxy/backup/v2/stream/progress")) {
    answerStreamProgress(request, response);
  } else if (contains(path, "/v3/auth/tokens")) {
    response.code = 201;
    response.headers["X-Subject-Token"] = kSubjectToken;
    response.data = Json::Value(Json::objectValue);
    response.data["token"]["project"]["id"] = kProjectId;
  } else if (contains(path, "/v1/request-service-plugin")) {
    echo(request, response);
    response.code = 200;
    response.data = Json::Value();
  } else if (contains(request.base_url, MockSender::kAgentUpdateTestBaseUrl) ||
             contains(request.base_url, MockSender::kAgentUpdateBaseUrl)) {
    echo(request, response);
    response.code = 200;
    response.data = parse(kAgentUpdate);
  } else if (request.base_url == MockSender::kStorageQuotaBaseUrl) {
    answerStorageQuota(request, response);
  } else if (request.base_url == MockSender::kIdentityBaseUrl) {
    if (request.method == Method::GET && path == "/identity/internal/v1/user") {
      echo(request, response);
      response.code = 200;
      response.data = parse(kUsers);
    }
  } else {
    response.code = 200;
    response.data = Json::Value();
  }
}

// Each call builds a new response: code 204 with default null data and empty headers and cookies.
std::shared_ptr<Response> noContent() {
  auto response = std::make_shared<Response>();
  response->code = 204;
  return response;
}

}  // namespace

MockSender::MockSender(const CodeList& accepted) : accepted_codes(accepted) {}

// The response is filled before the code check, so a rejected code still leaves the full reply in
// `response`.
int MockSender::send(const Request& request, Response& response, std::string*, Addition) {
  cache_req.push_back(request);
  if (!fakes.empty()) {
    response = fakes.front();
    fakes.pop_front();
  } else {
    answerCanned(request, response);
  }
  // Exact equality against the accepted list; for example, with {200, 201} a canned 204 yields
  // SEND_FAILED.
  bool accepted = std::find(accepted_codes.begin(), accepted_codes.end(), response.code) != accepted_codes.end();
  return accepted ? SEND_OK : SEND_FAILED;
}

// No retry policy: exactly one send, one record and at most one queued response consumed.
int MockSender::sendRetry(const Request& request, Response& response, std::string* error, Addition addition) {
  return send(request, response, error, addition);
}

// None of the conveniences touches fakes or cache_req, and their arguments are ignored.
std::shared_ptr<Response> MockSender::Post(const std::string&, const std::string&, const std::string&,
                                           const HeaderMap&, const CookieMap&, std::string*) {
  return noContent();
}

std::shared_ptr<Response> MockSender::Get(const std::string&, const std::string&, QueryList&&, const HeaderMap&,
                                          const CookieMap&, std::string*) {
  return noContent();
}

std::shared_ptr<Response> MockSender::Delete(const std::string&, const std::string&, const std::string&,
                                             const HeaderMap&, const CookieMap&, std::string*) {
  return noContent();
}

std::shared_ptr<Response> MockSender::Patch(const std::string&, const std::string&, const std::string&,
                                            const HeaderMap&, const CookieMap&, std::string*) {
  return noContent();
}

std::shared_ptr<Response> MockSender::Put(const std::string&, const std::string&, const std::string&,
                                          const HeaderMap&, const CookieMap&, std::string*) {
  return noContent();
}

}  // namespace Http
}  // namespace Nimbra
