/*
 * Tests of MockSender, the canned HTTP sender. Each case clears the static fakes queue and the
 * cache_req record, then sends through a mock built with {200} and checks the code, data and
 * headers it fills. Queued fakes answer first, in order. After that the mock answers by base URL,
 * path and method. The result is 0 only for an accepted code and -1 otherwise, with the response
 * filled either way. The last case checks that createSender picks the mock or the curl sender by
 * its flag.
 */
#include "protocol/http/mock-sender.h"

#include <gtest/gtest.h>

#include "protocol/http/curl-sender.h"
#include "protocol/http/sender-factory.h"

namespace {

using namespace Nimbra::Http;

class MockSenderTest : public testing::Test {
 protected:
  // fakes and cache_req are static, so they outlive each test. Clearing both before and after
  // keeps one test's queued replies or recorded requests out of the next test.
  void SetUp() override {
    MockSender::fakes.clear();
    MockSender::cache_req.clear();
  }
  void TearDown() override { SetUp(); }

  // Every request carries the header h=v, so tests can check that the mock echoes request headers
  // back into the response.
  Request request(const std::string& path, Method method = Method::GET) {
    Request r;
    r.base_url = "https://dp.test";
    r.path = path;
    r.method = method;
    r.headers["h"] = "v";
    return r;
  }

  // Built with {200}, so in these tests only code 200 gives a result of 0.
  MockSender mock_{{200}};
  Response response_;
};

TEST_F(MockSenderTest, PreparedResponsesAnswerFirstInOrderThenTheCannedRules) {
  Response first, second;
  first.code = 200;
  first.data["n"] = 1;
  second.code = 500;
  MockSender::fakes.push_back(first);
  MockSender::fakes.push_back(second);

  // The first queued fake (code 200, n=1) answers whatever the path is, and it is used up.
  EXPECT_EQ(mock_.send(request("/quintare-proxy/backup/internal/v1/task/file"), response_), 0);
  EXPECT_EQ(response_.data["n"].asInt(), 1);
  // The second fake answers next; its code 500 is not accepted, so the result is -1.
  EXPECT_EQ(mock_.send(request("/anything"), response_), -1);
  EXPECT_EQ(response_.code, 500);
  // With the queue empty, the task/file rule answers 204. That code is outside {200}, so the
  // result is -1 even for a normal reply.
  EXPECT_EQ(mock_.send(request("/quintare-proxy/backup/internal/v1/task/file"), response_), -1);
  EXPECT_EQ(response_.code, 204);
  EXPECT_EQ(response_.headers, (HeaderMap{{"h", "v"}}));
  // All three sends are recorded, including the two answered by fakes.
  EXPECT_EQ(MockSender::cache_req.size(), 3u);
  EXPECT_EQ(MockSender::cache_req[1].path, "/anything");
}

TEST_F(MockSenderTest, TaskStatusAnswersOneObjectPerFilePath) {
  Request stat = request("/quintare-proxy/backup/internal/v1/task/stat");
  stat.payload["file_paths"].append("/a");
  stat.payload["file_paths"].append("/b");
  // The stat rule builds one array element per entry of payload file_paths (two here), each with
  // its path and status 0.
  EXPECT_EQ(mock_.send(stat, response_), 0);
  ASSERT_EQ(response_.data.size(), 2u);
  EXPECT_EQ(response_.data[1]["file_path"].asString(), "/b");
  EXPECT_EQ(response_.data[1]["status"].asInt(), 0);

  Response plain;
  // The bare task path fills no data, so data stays null while the result is still 0.
  EXPECT_EQ(mock_.send(request("/quintare-proxy/backup/internal/v1/task"), plain), 0);
  EXPECT_TRUE(plain.data.isNull());
}

TEST_F(MockSenderTest, StreamProgressSkipsTheSkipTokenAndDetailsTheFirstVersion) {
  Request progress = request("/quintare-proxy/backup/v2/stream/progress");
  progress.queries = {{"t", "tokenV1"}, {"t", "tokenSkip"}, {"t", "other"}};
  // Of the three t queries, tokenSkip is left out, leaving two entries. tokenV1 gets per-file
  // delta details (fileA 25) and "other" gets a total_progress of 50.
  EXPECT_EQ(mock_.send(progress, response_), 0);
  const Json::Value& list = response_.data["progress"];
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["file_paths"]["fileA"]["delta_size"].asInt(), 25);
  EXPECT_EQ(list[1]["token"].asString(), "other");
  EXPECT_EQ(list[1]["total_progress"].asDouble(), 50.0);
}

TEST_F(MockSenderTest, AnUnacceptedCodeIsMinusOneWithTheResponseFilled) {
  // The auth tokens POST answers 201 with a subject token header and a 32-character project id.
  // Since 201 is not accepted, the result is -1.
  EXPECT_EQ(mock_.send(request("/v3/auth/tokens", Method::POST), response_), -1);
  EXPECT_EQ(response_.code, 201);
  EXPECT_FALSE(response_.headers["X-Subject-Token"].empty());
  EXPECT_EQ(response_.data["token"]["project"]["id"].asString().size(), 32u);
}

TEST_F(MockSenderTest, FixedHostsAnswerByPathAndMethod) {
  Request target = request("/v1/target", Method::POST);
  target.base_url = MockSender::kStorageQuotaBaseUrl;
  // The result is not checked here, only the filled response.
  mock_.send(target, response_);
  EXPECT_EQ(response_.code, 201);
  EXPECT_TRUE(response_.data["target"].isObject());

  Request users = request("/identity/internal/v1/user");
  users.base_url = MockSender::kIdentityBaseUrl;
  Response listed;
  EXPECT_EQ(mock_.send(users, listed), 0);
  EXPECT_EQ(listed.data["data"].size(), 3u);
  EXPECT_TRUE(listed.data["success"].asBool());

  Request update = request("/latest");
  update.base_url = MockSender::kAgentUpdateBaseUrl;
  Response described;
  mock_.send(update, described);
  EXPECT_TRUE(described.data["version"].isMember("build_number"));
}

TEST_F(MockSenderTest, ConveniencesRecordNothing) {
  // Post returns a fresh response object and appends nothing to cache_req, while sendRetry records
  // like send.
  auto response = mock_.Post("https://x", "/p", "{}", {}, {});
  EXPECT_EQ(response->code, 204);
  EXPECT_TRUE(response->data.isNull());
  EXPECT_TRUE(MockSender::cache_req.empty());
  EXPECT_EQ(mock_.sendRetry(request("/other"), response_), 0);
  EXPECT_EQ(MockSender::cache_req.size(), 1u);
}

TEST(CreateSender, ChoosesByTheFlag) {
  // Both calls pass 5 and {200}; only the type chosen by the flag is asserted.
  auto mock = createSender(true, 5, {200});
  auto curl = createSender(false, 5, {200});
  EXPECT_NE(dynamic_cast<MockSender*>(mock.get()), nullptr);
  EXPECT_NE(dynamic_cast<CurlSender*>(curl.get()), nullptr);
}

}  // namespace
