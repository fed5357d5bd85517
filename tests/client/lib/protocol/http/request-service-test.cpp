/*
 * Tests of RequestService, which runs a chain of plugins around a single call to its sender.
 * ScriptedSender answers from a lambda and counts its calls. JournalPlugin logs each hook into a
 * shared vector, tags the request with a header and returns a preset result, so the order of hooks
 * and the sender call can be read back. The cases cover ordering, stopping on negative hook
 * results, skipping afterSend after transport failures, turning unparsable or non-object replies
 * into an error_desc body, and a null sender.
 */
#include "protocol/http/request-service.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Nimbra::Http;

// A sender that answers from a function and counts its calls.
class ScriptedSender : public Sender {
 public:
  using Script = std::function<int(Response&, std::string*)>;
  // calls points at the fixture's counter, so the count can be read after the sender has been
  // handed to the service.
  ScriptedSender(Script script, int* calls) : script_(std::move(script)), calls_(calls) {}
  int send(const Request&, Response& response, std::string* error, Addition) override {
    ++*calls_;
    return script_(response, error);
  }
  // A retry here is one plain send, so the call count matches a single attempt.
  int sendRetry(const Request& request, Response& response, std::string* error, Addition addition) override {
    return send(request, response, error, addition);
  }
  // The convenience methods return nullptr; the service tests only go through send.
  std::shared_ptr<Response> Post(const std::string&, const std::string&, const std::string&, const HeaderMap&,
                                 const CookieMap&, std::string*) override {
    return nullptr;
  }
  std::shared_ptr<Response> Get(const std::string&, const std::string&, QueryList&&, const HeaderMap&,
                                const CookieMap&, std::string*) override {
    return nullptr;
  }
  std::shared_ptr<Response> Delete(const std::string&, const std::string&, const std::string&, const HeaderMap&,
                                   const CookieMap&, std::string*) override {
    return nullptr;
  }
  std::shared_ptr<Response> Patch(const std::string&, const std::string&, const std::string&, const HeaderMap&,
                                  const CookieMap&, std::string*) override {
    return nullptr;
  }
  std::shared_ptr<Response> Put(const std::string&, const std::string&, const std::string&, const HeaderMap&,
                                const CookieMap&, std::string*) override {
    return nullptr;
  }

 private:
  Script script_;
  int* calls_;
};

// Records its hook calls into a shared journal and answers as told.
class JournalPlugin : public RequestServicePlugin {
 public:
  JournalPlugin(std::string name, std::vector<std::string>* journal, int before = 0, int after = 0)
      : name_(std::move(name)), journal_(journal), before_(before), after_(after) {}
  int beforeSend(Request& request) override {
    journal_->push_back(name_ + ".before");
    // Each plugin sets a header named after itself, so the test can count how many beforeSend
    // hooks ran on the shared request.
    request.headers[name_] = "1";
    return before_;
  }
  int afterSend(const Request&, const Response& response) override {
    journal_->push_back(name_ + ".after");
    // Keeps the data the plugin saw, so it can be compared with the error body the service builds.
    seen = response.data;
    return after_;
  }
  Json::Value seen;

 private:
  std::string name_;
  std::vector<std::string>* journal_;
  int before_, after_;
};

class RequestServiceTest : public testing::Test {
 protected:
  // A service over a sender that fills the response from `reply`.
  void build(int result, const Json::Value& data, const std::string& errorText = "") {
    // Every reply has code 200 and the given data. The error text is written only for a nonzero
    // result with a non-null error pointer.
    service_ = std::make_unique<RequestService>(new ScriptedSender(
        [=](Response& response, std::string* error) {
          response.code = 200;
          response.data = data;
          if (result != 0 && error) *error = errorText;
          return result;
        },
        &calls_));
  }
  JournalPlugin* add(const std::string& name, int before = 0, int after = 0) {
    // The returned pointer lets a test read seen after the send.
    auto* plugin = new JournalPlugin(name, &journal_, before, after);
    service_->addPlugin(plugin);
    return plugin;
  }
  int send() { return service_->send(request_, response_, &error_); }

  std::unique_ptr<RequestService> service_;
  std::vector<std::string> journal_;
  int calls_ = 0;
  Request request_;
  Response response_;
  std::string error_;
};

TEST_F(RequestServiceTest, RunsTheChainInOrderAroundOneSend) {
  build(0, Json::Value(Json::arrayValue));
  add("a");
  add("b", 0, 1);  // a positive result does not stop the chain
  add("c");
  EXPECT_EQ(send(), 0);
  // Every beforeSend runs in insertion order, then the one send, then every afterSend in the same
  // order.
  EXPECT_EQ(journal_, (std::vector<std::string>{"a.before", "b.before", "c.before", "a.after", "b.after", "c.after"}));
  EXPECT_EQ(calls_, 1);
  EXPECT_TRUE(response_.data.isArray());
  // Each of the three beforeSend hooks added one header to request_.
  EXPECT_EQ(request_.headers.size(), 3u);
}

TEST_F(RequestServiceTest, ANegativeBeforeSendStopsEverything) {
  build(0, Json::Value());
  add("a", -1);
  add("b");
  // A negative beforeSend makes send return -1. The sender is never called and b never runs.
  EXPECT_EQ(send(), -1);
  EXPECT_EQ(journal_, std::vector<std::string>{"a.before"});
  EXPECT_EQ(calls_, 0);
}

TEST_F(RequestServiceTest, ANegativeAfterSendSkipsTheRestOfTheChain) {
  build(0, Json::Value());
  add("a", 0, -5);
  add("b");
  // An afterSend result of -5 comes out of send as -1, and b.after is skipped even though b.before
  // ran.
  EXPECT_EQ(send(), -1);
  EXPECT_EQ(journal_, (std::vector<std::string>{"a.before", "b.before", "a.after"}));
}

TEST_F(RequestServiceTest, TransportFailuresSkipTheAfterSendChain) {
  for (int failure : {-1, -2, -3}) {
    journal_.clear();
    build(failure, Json::Value());
    add("a");
    // Each sender failure (-1, -2, -3) is passed through unchanged, and no afterSend runs.
    EXPECT_EQ(send(), failure);
    EXPECT_EQ(journal_, std::vector<std::string>{"a.before"});
  }
}

TEST_F(RequestServiceTest, AReplyThatIsNotJsonReachesThePluginsAsAnErrorBody) {
  // The result -4 with a message is handled differently: the plugins still run, send returns 0,
  // and data becomes an object holding the sender's message as error_desc, while code 200 is kept.
  build(-4, Json::Value(), "Failed to parse server response: '<html>', err: x");
  JournalPlugin* plugin = add("a");
  EXPECT_EQ(send(), 0);
  Json::Value expected;
  expected["error_desc"] = "Failed to parse server response: '<html>', err: x";
  EXPECT_EQ(plugin->seen, expected);
  EXPECT_EQ(response_.data, expected);
  EXPECT_EQ(response_.code, 200);
}

TEST_F(RequestServiceTest, AScalarReplyBecomesAnErrorBodyWithTheShapeMessage) {
  build(0, Json::Value("hello"));
  JournalPlugin* plugin = add("a");
  EXPECT_EQ(send(), 0);
  ASSERT_EQ(plugin->seen.size(), 1u);
  std::string message = plugin->seen["error_desc"].asString();
  // A string body is not an object, so it is replaced by a one-member error_desc. That message
  // starts with the shape text and the quoted value, continues with a non-empty bracketed part and
  // ends in a newline.
  EXPECT_EQ(message.rfind("response json format invalid: 'hello', [", 0), 0u) << message;
  EXPECT_GT(message.size(), std::string("response json format invalid: 'hello', []\n").size());
  EXPECT_EQ(message.back(), '\n');
}

TEST(RequestServiceWithoutSender, Fails) {
  // With no sender, send answers -1.
  RequestService service(nullptr);
  Request request;
  Response response;
  std::string error;
  EXPECT_EQ(service.send(request, response, &error), -1);
}

}  // namespace
