/*
 * Turns JSON route descriptions into calls on BackupServer, and turns a recorded Exchange back
 * into JSON. addRoutes walks the array in order and checks that each path compiles as a
 * std::regex. It then picks one of three ways to register the route by which member is present:
 * "replies" first, then "fail_times", otherwise a single "reply". Each reply is parsed by
 * replyFromJson. Every failed check throws std::runtime_error through require, so a bad route
 * stops the walk, but the routes before it have already been added to the server.
 */
#include "stand-ins/servers/backup-server/route-script.h"

#include <regex>
#include <stdexcept>

namespace StandIn {

namespace {
// Every validation failure goes through here, so all errors carry the "route script: " prefix.
void require(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error("route script: " + what);
}

// An absent member yields `fallback`; a member that is present but not a string throws rather than
// being converted.
std::string textMember(const Json::Value& value, const char* name, const std::string& fallback) {
  if (!value.isMember(name)) return fallback;
  require(value[name].isString(), std::string("\"") + name + "\" must be a text");
  return value[name].asString();
}
}  // namespace

Reply replyFromJson(const Json::Value& value) {
  require(value.isObject(), "a reply must be an object");
  Reply reply;
  if (value.isMember("status")) {
    require(value["status"].isInt(), "\"status\" must be a number");
    reply.status = value["status"].asInt();
  }
  if (value.isMember("headers")) {
    const Json::Value& headers = value["headers"];
    require(headers.isObject(), "\"headers\" must be an object");
    for (const std::string& name : headers.getMemberNames()) {
      require(headers[name].isString(), "header values must be texts");
      reply.headers.emplace_back(name, headers[name].asString());
    }
  }
  // body defaults to empty text, and a "json" member overwrites it below, so "json" wins when both
  // are given.
  reply.body = textMember(value, "body", "");
  if (value.isMember("json")) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    reply.body = Json::writeString(writer, value["json"]);
  }
  // Passing the current contentType as the fallback keeps the Reply default when the member is
  // absent.
  reply.contentType = textMember(value, "content_type", reply.contentType);
  std::string action = textMember(value, "action", "answer");
  if (action == "hang") {
    reply.action = Reply::Action::Hang;
  } else if (action == "close") {
    reply.action = Reply::Action::Close;
  } else {
    require(action == "answer", "unknown action \"" + action + "\"");
  }
  // hang_ms is stored whatever the action is, so it is also kept on an "answer" or "close" reply.
  if (value.isMember("hang_ms")) {
    require(value["hang_ms"].isInt(), "\"hang_ms\" must be a number");
    reply.hangFor = std::chrono::milliseconds(value["hang_ms"].asInt());
  }
  return reply;
}

void addRoutes(BackupServer& server, const Json::Value& routes) {
  require(routes.isArray(), "\"routes\" must be an array");
  for (const Json::Value& route : routes) {
    require(route.isObject(), "a route must be an object");
    std::string method = textMember(route, "method", "*");
    std::string path = textMember(route, "path", "");
    // The regex is compiled here only to validate it; the server receives the path text. The
    // default empty path compiles too.
    try {
      std::regex check(path);
    } catch (const std::regex_error&) {
      require(false, "invalid path pattern \"" + path + "\"");
    }
    if (route.isMember("replies")) {
      require(route["replies"].isArray(), "\"replies\" must be an array");
      std::vector<Reply> replies;
      for (const Json::Value& reply : route["replies"]) replies.push_back(replyFromJson(reply));
      server.routeSequence(method, path, std::move(replies));
    } else if (route.isMember("fail_times")) {
      require(route["fail_times"].isInt(), "\"fail_times\" must be a number");
      // If "failure" or "reply" is missing, operator[] on the const value yields null, and
      // replyFromJson throws "a reply must be an object".
      server.routeFailing(method, path, route["fail_times"].asInt(), replyFromJson(route["failure"]),
                          replyFromJson(route["reply"]));
    } else {
      server.route(method, path, replyFromJson(route["reply"]));
    }
  }
}

Json::Value exchangeToJson(const Exchange& exchange) {
  Json::Value out(Json::objectValue);
  out["method"] = exchange.method;
  out["target"] = exchange.target;
  out["path"] = exchange.path;
  out["query"] = exchange.query;
  Json::Value& headers = out["headers"] = Json::Value(Json::objectValue);
  // Each header name maps to an array, so a name repeated in the exchange keeps every value in
  // arrival order.
  for (const auto& header : exchange.headers) headers[header.first].append(header.second);
  out["body"] = exchange.body;
  out["port"] = exchange.port;
  out["host"] = exchange.host;
  return out;
}

}  // namespace StandIn
