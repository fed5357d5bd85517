// The JSON forms of the stand-in's routes and of its record, for the runnable
// server and for tests that keep their routes in a file.
//
// A route: {"method": "GET" | "*", "path": "<regex>", and one of
//   "reply": <reply>,
//   "replies": [<reply>, ...]            (in order, the last repeated),
//   "fail_times": N, "failure": <reply>, "reply": <reply>}
// A reply: {"status": 200, "headers": {"name": "value"}, "body": "<raw text>"
//   or "json": <value written compactly>, "content_type": "application/json",
//   "action": "answer" | "hang" | "close", "hang_ms": 60000}
#pragma once

#include <json/json.h>

#include <string>

#include "stand-ins/servers/backup-server/backup-server.h"

namespace StandIn {

// Missing members take the Reply defaults. Throws std::runtime_error for a
// member of the wrong type or an unknown action.
Reply replyFromJson(const Json::Value& value);
// Adds every route of the array `routes` to `server`, in order. Throws
// std::runtime_error for a malformed route (an invalid regex included).
void addRoutes(BackupServer& server, const Json::Value& routes);
// {"method", "target", "path", "query", "headers": {"name": [values]}, "body",
// "port", "host"}.
Json::Value exchangeToJson(const Exchange& exchange);

}  // namespace StandIn
