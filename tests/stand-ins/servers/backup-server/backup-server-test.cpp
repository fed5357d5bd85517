#include "stand-ins/servers/backup-server/backup-server.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "json/json-utils.h"
#include "protocol/http/curl-sender.h"
#include "stand-ins/servers/backup-server/route-script.h"
#include "tests/support/backup-server-fixture.h"

namespace {

using StandIn::Reply;

class BackupServerTest : public BackupServerFixture {
 protected:
  // One GET of `path` with the test CA and pin; returns the sender's result.
  int get(const std::string& path, Nimbra::Http::Method method = Nimbra::Http::Method::GET) {
    Nimbra::Http::CurlSender sender(0, {200});
    sender.setCAPath(pki().caPath());
    Nimbra::Http::Request request;
    request.base_url = baseUrl();
    request.path = path;
    request.method = method;
    Nimbra::Http::Addition addition;
    addition.port = port();
    addition.pinned_key = identity().pin;
    // Clearing the response first stops fields from an earlier request satisfying a later
    // assertion.
    response_ = Nimbra::Http::Response();
    return sender.send(request, response_, &error_, addition);
  }

  Nimbra::Http::Response response_;
  std::string error_;
};

TEST_F(BackupServerTest, AnUnmatchedRequestIsRecordedAndAnsweredNotFound) {
  // send returns 0 for a completed exchange even when the status is 404.
  EXPECT_EQ(get("/nowhere"), 0) << error_;
  EXPECT_EQ(response_.code, 404);
  EXPECT_EQ(response_.data["error"].asString(), "no route");
  ASSERT_EQ(server().exchangeCount(), 1u);
  EXPECT_EQ(server().exchanges()[0].path, "/nowhere");
  EXPECT_EQ(server().exchanges()[0].header("REMOTE_ADDR"), "");
}

TEST_F(BackupServerTest, TheRouteAddedLastWinsAndMethodsMustAgree) {
  // Both routes match /items/12. The later DELETE-only route wins for DELETE, while GET falls
  // through to the "*" route.
  server().route("*", "/items/.*", Reply::json(200, R"({"route":"any"})"));
  server().route("DELETE", "/items/[0-9]+", Reply::json(200, R"({"route":"delete"})"));
  EXPECT_EQ(get("/items/12", Nimbra::Http::Method::DELETE), 0);
  EXPECT_EQ(response_.data["route"].asString(), "delete");
  EXPECT_EQ(get("/items/12"), 0);
  EXPECT_EQ(response_.data["route"].asString(), "any");
  server().clearRoutes();
  EXPECT_EQ(get("/items/12"), 0);
  EXPECT_EQ(response_.code, 404);
}

TEST_F(BackupServerTest, ASequenceRepeatsItsLastReply) {
  // The replies come 503, then 200, and the last one keeps repeating.
  server().routeSequence("GET", "/s", {Reply::json(503, "{}"), Reply::json(200, R"({"n":2})")});
  for (int expected : {503, 200, 200}) {
    get("/s");
    EXPECT_EQ(response_.code, expected);
  }
}

TEST_F(BackupServerTest, ACloseDropsTheConnectionMidReply) {
  server().route("GET", "/c", Reply::close());
  // A dropped connection makes send return -1, yet the exchange is still recorded.
  EXPECT_EQ(get("/c"), -1);
  EXPECT_EQ(server().exchangeCount(), 1u);
}

TEST_F(BackupServerTest, AResponderSeesTheExchange) {
  server().routeResponder("GET", "/echo", [](const StandIn::Exchange& exchange) {
    Json::Value body;
    body["accept"] = exchange.header("accept");
    return Reply::json(200, JsonUtils::ToString(body));
  });
  EXPECT_EQ(get("/echo"), 0);
  EXPECT_EQ(response_.data["accept"].asString(), "application/json");
}

// The json object is re-serialised compactly as the body, and hang_ms becomes hangFor.
TEST(RouteScript, ReadsRepliesAndRefusesMalformedOnes) {
  Reply reply = StandIn::replyFromJson(JsonUtils::FromString(
      R"({"status": 418, "headers": {"X-A": "1"}, "json": {"b": [1]}, "action": "hang", "hang_ms": 5})"));
  EXPECT_EQ(reply.status, 418);
  EXPECT_EQ(reply.headers.at(0), (std::pair<std::string, std::string>{"X-A", "1"}));
  EXPECT_EQ(reply.body, R"({"b":[1]})");
  EXPECT_EQ(reply.action, Reply::Action::Hang);
  EXPECT_EQ(reply.hangFor.count(), 5);

  // The refused inputs are an unknown action, a string status, headers given as an array, and a
  // top-level array.
  for (const char* bad : {R"({"action": "explode"})", R"({"status": "200"})", R"({"headers": []})", "[]"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(StandIn::replyFromJson(JsonUtils::FromString(bad)), std::runtime_error);
  }

  StandIn::TlsIdentity none;
  // A server built from an empty identity only receives routes here. An invalid regex and a script
  // that is not an array are both refused.
  StandIn::BackupServer unused(none);
  EXPECT_THROW(StandIn::addRoutes(unused, JsonUtils::FromString(R"([{"path": "(", "reply": {}}])")),
               std::runtime_error);
  EXPECT_THROW(StandIn::addRoutes(unused, JsonUtils::FromString(R"({"path": "/"})")), std::runtime_error);
}

}  // namespace
