// The action dispatcher: prototypes, clones, the lookup of "action" and the
// requests that have no usable one.
#include <gtest/gtest.h>

#include "json/json-utils.h"

#include "base/client-error.h"
#include "base/service-handlers.h"
#include "kit/test-hooks.h"

namespace {

// Counts its objects and answers with the action it saw and a fixed result.
class RecordingHandler : public ServiceHandler {
 public:
  // Net count of live RecordingHandler objects, shared by every test in the program and never
  // reset; the checks compare it with an absolute number, so each earlier test has to end with
  // none alive.
  static int alive;
  // Total of handle() calls across all tests and never reset; tests read it before and after and
  // compare the two.
  static int handled;
  explicit RecordingHandler(int result = 0, const char* tag = "") : result_(result), tag_(tag) { ++alive; }
  ~RecordingHandler() override { --alive; }
  // The clone keeps the prototype's result and tag, so it answers exactly like the prototype, and
  // it adds one to alive until it is deleted.
  ServiceHandler* clone() override { return new RecordingHandler(result_, tag_); }
  // The request is ignored: the tag written into the response shows which registration ran, and
  // the stored result is returned as is, so a test chooses the dispatcher's return code.
  int handle(const Json::Value&, Json::Value& response) override {
    ++handled;
    response["tag"] = tag_;
    return result_;
  }

 private:
  int result_;
  // Only the pointer is kept; every caller passes a string literal, which outlives the handler.
  const char* tag_;
};
int RecordingHandler::alive = 0;
int RecordingHandler::handled = 0;

// The reader's success flag is dropped; the texts given here include bare roots such as null, an
// array or a lone string, which the default reader accepts.
Json::Value parse(const std::string& text) {
  Json::Value value;
  Json::Reader().parse(text, value);
  return value;
}

// Compact text: a code written as unsigned and one read back as signed compare equal.
std::string text(const Json::Value& value) { return JsonUtils::ToString(value); }

class DispatcherTest : public ::testing::Test {
 protected:
  // The dispatcher is a process-wide instance, so it is cleared on both sides of each test;
  // otherwise one test's registrations would answer another test's requests.
  void SetUp() override { dispatcher_->clear(); }
  void TearDown() override { dispatcher_->clear(); }
  ServiceCommandDispatcher* dispatcher_ = ServiceCommandDispatcher::getInstance();
};

}  // namespace

TEST_F(DispatcherTest, ANewerPrototypeReplacesAndDeletesTheOlderOne) {
  dispatcher_->addHandler("get_status", new RecordingHandler(0, "old"));
  // Same action twice: alive staying at 1 shows the first prototype was deleted when it was
  // replaced, and the "new" tag shows the later one is the one used.
  dispatcher_->addHandler("get_status", new RecordingHandler(0, "new"));
  EXPECT_EQ(RecordingHandler::alive, 1);
  Json::Value response;
  EXPECT_EQ(dispatcher_->handleRequest(parse(R"({"action":"get_status"})"), response), 0);
  EXPECT_EQ(response["tag"], "new");
  EXPECT_EQ(RecordingHandler::alive, 1) << "the clone is gone after the request";
}

// The action member is turned into text before the lookup: the number 5 finds "5", null finds the
// empty name, and true finds "true".
TEST_F(DispatcherTest, ActionIsLookedUpAsText) {
  dispatcher_->addHandler("5", new RecordingHandler(0, "five"));
  dispatcher_->addHandler("", new RecordingHandler(0, "empty"));
  dispatcher_->addHandler("true", new RecordingHandler(0, "true"));
  const struct {
    const char* request;
    const char* tag;
  } cases[] = {{R"({"action":5})", "five"}, {R"({"action":null})", "empty"}, {R"({"action":true})", "true"}};
  for (const auto& c : cases) {
    Json::Value response;
    EXPECT_EQ(dispatcher_->handleRequest(parse(c.request), response), 0) << c.request;
    EXPECT_EQ(response["tag"], c.tag) << c.request;
  }
}

TEST_F(DispatcherTest, RequestsWithoutAUsableActionLeaveTheResponseUntouched) {
  dispatcher_->addHandler("get_status", new RecordingHandler());
  // The empty name is registered so that a request with no action at all, such as "{}", proves it
  // is not routed the way an explicit null action is.
  dispatcher_->addHandler("", new RecordingHandler());
  kit::testing::LogCapture log;
  const int before = RecordingHandler::handled;
  for (const char* text : {"{}", "null", "[1]", R"("get_status")", R"({"action":{}})", R"({"action":["get_status"]})",
                           R"({"action":"nothing"})"}) {
    Json::Value response;
    // Root not an object, action missing, an object or an array, or an unknown name: each returns
    // -1 and writes nothing into the response.
    EXPECT_EQ(dispatcher_->handleRequest(parse(text), response), -1) << text;
    EXPECT_TRUE(response.isNull()) << text;
  }
  // An unchanged count shows no handler ran, not even for "get_status" wrapped in an array or sent
  // as a bare string.
  EXPECT_EQ(RecordingHandler::handled, before);
  EXPECT_TRUE(log.contains("No action in request"));
  EXPECT_TRUE(log.contains("No handler registered for action 'nothing'"));
}

// The handler's -1 is passed back unchanged, the reply it wrote stays in the response, and the
// failure is logged.
TEST_F(DispatcherTest, AFailingHandlersReplyIsKept) {
  dispatcher_->addHandler("x", new RecordingHandler(-1, "failed"));
  kit::testing::LogCapture log;
  Json::Value response;
  EXPECT_EQ(dispatcher_->handleRequest(parse(R"({"action":"x"})"), response), -1);
  EXPECT_EQ(response["tag"], "failed");
  EXPECT_TRUE(log.contains("Failed to handle request"));
}

TEST_F(DispatcherTest, SecretsAreMaskedInTheDispatchLog) {
  dispatcher_->addHandler("pmx_login", new RecordingHandler());
  kit::testing::LogCapture log;
  Json::Value response;
  // Each secret text has eight characters, for example "p1secret", so its mask in the log is eight
  // stars inside quotes.
  dispatcher_->handleRequest(
      parse(R"({"action":"pmx_login","pwd":"p1secret","password":"p2secret","nested":[{"token":"p3secret"}]})"),
      response);
  EXPECT_FALSE(log.contains("secret"));
  EXPECT_TRUE(log.contains("\"********\""));
}

TEST(ClientError, LogTypeOfTheFinalReport) {
  EXPECT_EQ(Recovery::toLogType(Recovery::Success), 1203);
  EXPECT_EQ(Recovery::toLogType(Recovery::Canceled), 1202);
  // AbortFromServer shares Canceled's log type, and the four codes in the loop below all map to
  // the same fallback type.
  EXPECT_EQ(Recovery::toLogType(Recovery::AbortFromServer), 1202) << "a cancel from the server's side";
  EXPECT_EQ(Recovery::toLogType(Recovery::KextInUse), 7091);
  for (auto code : {Recovery::InternalError, Recovery::ConnectionError, Recovery::VersionLocked, Recovery::GeneralError})
    EXPECT_EQ(Recovery::toLogType(code), 1000) << code;
}

TEST(ClientError, ErrorCodeIsLaidIntoTheReply) {
  Json::Value reply = parse(R"({"error":{"certificate":"pem"},"other":1})");
  // The code is added inside the existing "error" object, keeping "certificate", and members
  // outside it are left as they were.
  Recovery::setErrorCode(reply, Recovery::VerifyPeerCertificate);
  EXPECT_EQ(text(reply), text(parse(R"({"error":{"certificate":"pem","code":12293},"other":1})")));
  Json::Value empty;
  // On a null value, setErrorCode creates both the object and its "error" member.
  Recovery::setErrorCode(empty, Recovery::GeneralError);
  EXPECT_EQ(text(empty), text(parse(R"({"error":{"code":24576}})")));
}
