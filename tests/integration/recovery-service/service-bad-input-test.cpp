// Bad input never ends the service: broken frames, text that is not JSON,
// wrong types, and a flood of them.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/support/service-process/service-process.h"

// Each test starts the service with debug logging on, so received and dispatched messages also
// reach the main log that the tests search.
class ServiceBadInput : public ::testing::Test {
 protected:
  void SetUp() override {
    // The debug switch: the received and dispatched messages are logged too.
    std::ofstream(service_.appFolder() + "/service.debug");
    ASSERT_TRUE(service_.start());
  }
  void TearDown() override { EXPECT_EQ(service_.stop(), 0); }

  // Used after bad input to prove that the same service process still answers a plain get_status.
  void expectServing() {
    Json::Value reply;
    ASSERT_TRUE(service_.request(R"({"action":"get_status"})", reply)) << "the service still answers";
  }

  ServiceProcess service_;
};

TEST_F(ServiceBadInput, TextThatIsNotJsonGetsNoReplyAndTheNextRequestIsServed) {
  // sendRaw returns the reply text, and an empty text here means nothing came back. A frame with
  // the terminator but no JSON gets no reply. A frame without the terminator is cut off by closing
  // the connection, which the log records as a failed receive.
  EXPECT_EQ(service_.sendRaw("this is not json^^2552*1814^^"), "");
  EXPECT_EQ(service_.sendRaw(R"({"action":"get_status"})"), "") << "no terminator, then closed";
  expectServing();
  EXPECT_NE(service_.mainLog().find("Faild to parse request >>> this is not json"), std::string::npos);
  EXPECT_NE(service_.mainLog().find("Failed to recv request"), std::string::npos);
}

TEST_F(ServiceBadInput, WronglyTypedRequestsAreRefusedWithoutEndingTheService) {
  // This is the styled (tab-indented) form of the refusal with a trailing newline. exchange
  // returns the raw text, so the exact layout is compared.
  const std::string general = "{\n\t\"error\" : \n\t{\n\t\t\"code\" : 24576\n\t}\n}\n";
  // Each request has every start_recovery key, but with a wrong type or range: a string device_id,
  // a negative main_account_id, and an array, string and object where scalars belong.
  for (const char* text : {
           R"({"action":"start_recovery","main_account_id":1,"device_id":"x","version_uuid":"v","mapping_info":{},
               "image_prefix":"p","encrypt_password":"e","restore_type":0,"workload_uid":"w","namespace":"n",
               "connectionId":"c"})",
           R"({"action":"start_recovery","main_account_id":-1,"device_id":2,"version_uuid":"v","mapping_info":{},
               "image_prefix":"p","encrypt_password":"e","restore_type":0,"workload_uid":"w","namespace":"n",
               "connectionId":"c"})",
           R"({"action":"start_recovery","main_account_id":1,"device_id":2,"version_uuid":["v"],"mapping_info":{},
               "image_prefix":"p","encrypt_password":"e","restore_type":"0","workload_uid":"w","namespace":{},
               "connectionId":"c"})",
       }) {
    std::string reply;
    ASSERT_TRUE(service_.exchange(text, reply)) << text;
    EXPECT_EQ(reply, general) << text;
  }
  // An object or array as the action, a request wrapped in an array, and a bare string are all
  // answered with null rather than with the refusal above.
  for (const char* text : {R"({"action":{}})", R"({"action":[]})", R"([{"action":"get_status"}])", R"("text")"}) {
    std::string reply;
    ASSERT_TRUE(service_.exchange(text, reply)) << text;
    EXPECT_EQ(reply, "null\n") << text;
  }
  expectServing();
}

TEST_F(ServiceBadInput, ConsolePasswordsAreMaskedInTheLog) {
  std::string reply;
  // Both pwd and password carry secrets. With debug on, the message is logged both when received
  // and when dispatched, and the checks below require both lines to be present with no trace of
  // either value, only the mask.
  ASSERT_TRUE(service_.exchange(R"({"action":"pmx_login","user":"u","pwd":"hunter2pwd","password":"hunter2pass"})",
                                reply));
  const std::string log = service_.mainLog();
  EXPECT_NE(log.find("Recieve msg >>> "), std::string::npos);
  EXPECT_NE(log.find("ServiceCommandDispatcher handleRequest: "), std::string::npos);
  EXPECT_EQ(log.find("hunter2"), std::string::npos);
  EXPECT_NE(log.find("**********"), std::string::npos);
}

TEST_F(ServiceBadInput, SurvivesAFloodOfMalformedFramesAndWrongTypes) {
  // The fixed seed makes the 3000 frames the same on every run, so a failure can be replayed.
  std::mt19937 random(1234);
  // The pieces mix JSON tokens, real action and member names, a partial terminator, invalid UTF-8
  // bytes, an escaped NUL, and numbers beyond double and 64-bit range.
  const std::vector<std::string> pieces = {
      "{", "}", "[", "]", "\"action\"", ":", ",", "\"start_recovery\"", "\"get_status\"", "\"get_privilege_status\"",
      "\"sub_action\"", "null", "true", "-1", "1e309", "\"\\u0000\"", "\"device_id\"", "\"mapping_info\"",
      "^^2552*1814", "\xff\xfe", "\"restore_cancel\"", "{\"action\":", "99999999999999999999999"};
  const std::string terminator = "^^2552*1814^^";
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    // Each frame joins 1 to 12 random pieces.
    const int count = 1 + static_cast<int>(random() % 12);
    for (int j = 0; j < count; ++j) text += pieces[random() % pieces.size()];
    // Most frames are whole; some end early, some carry junk after the terminator.
    switch (random() % 4) {
      case 0:
        service_.sendRaw(text);
        break;
      case 1:
        service_.sendRaw(text + terminator + "junk");
        break;
      default:
        service_.sendRaw(text + terminator);
    }
    // Checks at i = 0, 500, ..., 2500, six times in all, so a breakdown is caught near where it
    // began.
    if (i % 500 == 0) expectServing();
  }
  EXPECT_TRUE(service_.running());
  expectServing();
}
