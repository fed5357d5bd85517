#include "base/socket-message-mask.h"

#include <gtest/gtest.h>

#include <string>

#include "json/json-utils.h"

namespace {

const char* const kSecret = "s3cr3t-V4LUE";

std::string stars(size_t n) { return std::string(n, '*'); }

TEST(SocketMessageMask, EverySecretMemberIsBlankedAtAnyDepth) {
  Json::Value message = JsonUtils::FromString(
      R"({"password":"s3cr3t-V4LUE","list":[{"token":"s3cr3t-V4LUE"}],)"
      R"("inner":{"encrypt_password":"s3cr3t-V4LUE","deeper":{"encrypted_password":"s3cr3t-V4LUE",)"
      R"("pwd":{"nested":"s3cr3t-V4LUE"}}},"id":"s3cr3t-V4LUE","user":"kept"})");
  for (const std::string& text : {Recovery::maskedCompact(message), Recovery::maskedStyled(message)}) {
    EXPECT_EQ(text.find("s3cr3t"), text.rfind("s3cr3t")) << "only the \"id\" keeps it: " << text;
    EXPECT_NE(text.find("kept"), std::string::npos);
  }
  EXPECT_EQ(Recovery::maskedStyled(message, true).find("s3cr3t"), std::string::npos);
}

// Servers embed records as JSON text in a string; a log of the message must
// not show the secrets inside them either, at any depth.
TEST(SocketMessageMask, SecretsInsideRecordsEmbeddedAsTextAreBlanked) {
  Json::Value inner;
  inner["pwd"] = kSecret;
  inner["more"] = JsonUtils::ToString(inner);  // a text inside the text
  inner["list"].append(inner);
  Json::Value message;
  message["additionalMeta"] = JsonUtils::ToString(inner);
  message["records"].append(JsonUtils::ToString(inner));
  message["cut"] = R"({"token":"s3cr3t-V4LUE","a":)";
  message["plain"] = "a \"quoted\" s3cr3t-V4LUE";
  const auto count = [](const std::string& text) {
    size_t n = 0;
    for (size_t at = text.find(kSecret); at != std::string::npos; at = text.find(kSecret, at + 1)) ++n;
    return n;
  };
  for (const std::string& text : {Recovery::maskedCompact(message), Recovery::maskedStyled(message)})
    EXPECT_EQ(count(text), 1u) << "only the plain text keeps it: " << text;

  // The embedded records stay text, masked.
  const Json::Value shown = JsonUtils::FromString(Recovery::maskedCompact(message));
  const Json::Value meta = JsonUtils::FromString(shown["additionalMeta"].asString());
  EXPECT_EQ(meta["pwd"].asString(), stars(12));
  EXPECT_EQ(JsonUtils::FromString(meta["more"].asString())["pwd"].asString(), stars(12));
  EXPECT_EQ(meta["list"][0]["pwd"].asString(), stars(12));
  EXPECT_EQ(shown["cut"].asString(), R"({"token":")" + stars(12) + R"(","a":)");
  EXPECT_EQ(shown["plain"], message["plain"]);
}

// A hostile message may nest texts inside texts, each as deep as the reader
// allows: the walk stays bounded and still shows no secret.
TEST(SocketMessageMask, TextsNestedInTextsWithoutEndStayBoundedAndSecret) {
  Json::Value level;
  level["pwd"] = kSecret;
  for (int i = 0; i < 12; ++i) {
    // {"next": [[[...[ "<the level before as text>" ]...]]]}, 900 arrays deep.
    const std::string text = JsonUtils::ToString(Json::Value(JsonUtils::ToString(level)));
    const std::string deep = "{\"next\":" + std::string(900, '[') + text + std::string(900, ']') + "}";
    ASSERT_TRUE(JsonUtils::FromString(deep, &level, nullptr)) << i;
  }
  const std::string shown = Recovery::maskedCompact(level);
  EXPECT_EQ(shown.find(kSecret), std::string::npos);
  EXPECT_EQ(shown.find("V4LUE"), std::string::npos);
}

// Texts the reader refuses still reach the log; what follows a secret member
// name must not, however the text is broken.
TEST(SocketMessageMask, AReceivedTextThatIsNotJsonKeepsNoSecret) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;  // empty: only checked for the secret
  } cases[] = {
      {"cut inside the secret", R"({"pwd":"s3cr3t-V4)", R"({"pwd":")" + stars(9)},
      {"cut after the secret", R"({"user":"u","password":"s3cr3t-V4LUE","x)",
       R"({"user":"u","password":")" + stars(12) + R"(","x)"},
      {"damaged after it", R"({"token" : "s3cr3t-V4LUE" ,, })", R"({"token" : ")" + stars(12) + R"(" ,, })"},
      {"bare token value", R"({"pwd":s3cr3t-V4LUE, "a":1)", R"({"pwd":)" + stars(12) + R"(, "a":1)"},
      {"object value cut short", R"({"encrypt_password":{"k":"s3cr3t-V4LUE")",
       R"({"encrypt_password":)" + stars(19)},
      {"array value then more", R"({"token":["s3cr3t-V4LUE",{"a":"]"}],"b":2 oops)",
       R"({"token":)" + stars(26) + R"(,"b":2 oops)"},
      {"escaped quote inside", R"({"pwd":"s3cr3t-V4LUE\"s3cr3t-V4LUE","x":})", ""},
      {"name spelled with escapes", R"({"p\u0077d":"s3cr3t-V4LUE",})", ""},
      {"nested deep in an array", R"([1,{"a":[{"encrypted_password":"s3cr3t-V4LUE"}]}, )", ""},
      {"a line per member", "{\n  \"token\" :\n  s3cr3t-V4LUE\n  \"a\": 1\n", ""},
      {"bad escapes near the end", R"({"pwd":"s3cr3t-V4LUE\u00zz)", ""},
      {"nothing secret", "not json at all", "not json at all"},
      {"name without value", R"({"pwd")", R"({"pwd")"},
  };
  for (const Case& c : cases) {
    const std::string shown = Recovery::maskedReceived(c.text);
    EXPECT_EQ(shown.find(kSecret), std::string::npos) << c.name << ": " << shown;
    EXPECT_EQ(shown.find("V4LUE"), std::string::npos) << c.name << ": " << shown;
    if (!c.expected.empty()) {
      EXPECT_EQ(shown, c.expected) << c.name;
    }
  }
}

// The server's tokens travel in its answers, which reach the logs and are
// passed on in replies.
TEST(SocketMessageMask, TheServerTokensAreSecretsToo) {
  const Json::Value message = JsonUtils::FromString(
      R"({"jwtToken":"abc","data":{"device_token":"de","list":[{"dedup_stream_token":"f"}]},"id":"kept"})");
  EXPECT_EQ(Recovery::maskedCompact(message),
            R"({"data":{"device_token":"**","list":[{"dedup_stream_token":"*"}]},"id":"kept","jwtToken":"***"})");
  EXPECT_EQ(Recovery::maskedValue(message), JsonUtils::FromString(Recovery::maskedCompact(message)));
  EXPECT_EQ(message["jwtToken"], "abc") << "the value given is left as it is";
}

TEST(SocketMessageMask, AReceivedJsonTextIsLoggedCompactAndMasked) {
  EXPECT_EQ(Recovery::maskedReceived("{ \"pwd\" : \"abc\", \"a\" : [1] }"), R"({"a":[1],"pwd":"***"})");
}

}  // namespace
