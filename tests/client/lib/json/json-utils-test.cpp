/*
 * Checks JsonUtils, which parses text into Json::Value and writes it back, and
 * Utils::maskJsonData. FromString has out-parameter and returned-value forms over a std::string, a
 * C string or a pointer and length; its default reader allows comments, any root and trailing
 * text, while ObjectFromString accepts only one whole object and leaves its output untouched when
 * it refuses. ToString writes compact one-line text with sorted keys, parsing and writing are
 * checked from four threads at once, and maskJsonData replaces the values of a named member with
 * asterisks at any depth.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "json/json-impl.h"
#include "json/json-utils.h"
#include "json/mask-json.h"

namespace {

TEST(JsonUtilsFromString, ObjectWithOneNumberAcrossAllBoolForms) {
  const std::string text = "{\"n\": 42}";
  // The same text goes through all three out-parameter forms; the errors pointer may be null.
  Json::Value a, b, c;
  std::string errors;
  EXPECT_TRUE(JsonUtils::FromString(text, &a, &errors));
  EXPECT_TRUE(JsonUtils::FromString(text.data(), text.size(), &b, &errors));
  EXPECT_TRUE(JsonUtils::FromString(text.c_str(), &c, nullptr));
  for (const Json::Value* v : {&a, &b, &c}) {
    ASSERT_TRUE(v->isObject());
    EXPECT_EQ(v->size(), 1u);
    EXPECT_EQ((*v)["n"].asInt(), 42);
  }
}

TEST(JsonUtilsFromString, LengthFormReadsOnlyTheGivenBytes) {
  // There is no zero byte at the end, so only the length keeps the reader to the three bytes
  // "[1]".
  const char data[] = {'[', '1', ']', 'x', 'y'};  // no terminating zero
  Json::Value v;
  EXPECT_TRUE(JsonUtils::FromString(data, 3, &v, nullptr));
  EXPECT_EQ(v, JsonUtils::FromString("[1]"));
}

TEST(JsonUtilsFromString, NotJson) {
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {{"bare word", "hello"}, {"truncated", "{\"a\":"}, {"zero bytes", ""}};
  for (const Case& c : cases) {
    Json::Value v;
    std::string errors;
    EXPECT_FALSE(JsonUtils::FromString(c.text, &v, &errors)) << c.name;
    EXPECT_FALSE(errors.empty()) << c.name;
  }
  // The returned-value forms give a null value for refused text and for a null pointer.
  EXPECT_TRUE(JsonUtils::FromString(std::string("hello")).isNull());
  EXPECT_TRUE(JsonUtils::FromString(static_cast<const char*>(nullptr)).isNull());
  Json::Value v;
  EXPECT_FALSE(JsonUtils::FromString(static_cast<const char*>(nullptr), &v, nullptr));
  EXPECT_FALSE(JsonUtils::FromString(nullptr, 0, &v, nullptr));
}

TEST(JsonUtilsFromString, TheValueFormKeepsNothingOfATextItRefuses) {
  // The reader builds as it goes; a value form that returned what it had built
  // would hand a caller the first members of a broken or hostile text.
  for (const char* text : {R"({"a":1, bad)", R"({"a":1,"b":)", R"([1,2,)", R"({"a":{"b":1}} )" "\x01"}) {
    Json::Value partial;
    // Texts the reader accepts are skipped; the last may pass, since the default reader ignores
    // what follows the first value.
    if (JsonUtils::FromString(text, &partial, nullptr)) continue;  // accepted: not this case
    // The out-parameter form keeps what it built before the error, which the returned-value forms
    // must not pass on.
    EXPECT_FALSE(partial.isNull()) << text << ": the reader left nothing to keep";
    EXPECT_TRUE(JsonUtils::FromString(std::string(text)).isNull()) << text;
    EXPECT_TRUE(JsonUtils::FromString(text).isNull()) << text;
    EXPECT_TRUE(JsonUtils::FromString(text, std::strlen(text)).isNull()) << text;
  }
}

TEST(JsonUtilsObjectFromString, OnlyOneWholeObject) {
  struct Case {
    const char* text;
    bool accepted;
  } cases[] = {
      {R"({"a":1})", true},
      {" \n{\"a\":[1,{\"b\":null}]}\n ", true},
      {"{}", true},
      {"{bad json", false},
      {R"({"a":1)", false},
      {R"({"a":1} trailing)", false},
      {R"({"a":1}{"b":2})", false},
      {R"({"a":1,"a":2})", false},
      {"// note\n{}", false},
      {"[1]", false},
      {"\"text\"", false},
      {"7", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // The object starts with "kept" so each case can tell whether the call replaced it.
    Json::Value object(Json::objectValue);
    object["kept"] = true;
    std::string errors;
    EXPECT_EQ(JsonUtils::ObjectFromString(c.text, &object, &errors), c.accepted) << c.text;
    if (c.accepted) {
      // An accepted text replaces the whole object, so "kept" is gone.
      EXPECT_FALSE(object.isMember("kept")) << c.text;
    } else {
      EXPECT_FALSE(errors.empty()) << c.text;
      EXPECT_TRUE(object["kept"].asBool()) << c.text << ": a refused text changes nothing";
    }
  }
  // Nesting past the reader's limit is a refusal, not a throw.
  bool ok = true;
  // Both output pointers may be null.
  EXPECT_NO_THROW(ok = JsonUtils::ObjectFromString("{\"a\":" + std::string(5000, '['), nullptr, nullptr));
  EXPECT_FALSE(ok);
}

TEST(JsonUtilsFromString, NestingPastTheReaderLimitIsAnErrorNotAThrow) {
  // Socket requests are outside input: a deeply nested text must come back as a
  // refusal, not as an exception out of the reader.
  const std::string deep(5000, '[');
  Json::Value v;
  std::string errors;
  bool ok = true;
  // 5000 opening brackets go past the reader's nesting limit.
  EXPECT_NO_THROW(ok = JsonUtils::FromString(deep, &v, &errors));
  EXPECT_FALSE(ok);
  EXPECT_FALSE(errors.empty());
  EXPECT_NO_THROW(ok = JsonUtils::FromString(deep.data(), deep.size(), &v, nullptr));
  EXPECT_FALSE(ok);
  Json::Value returned;
  EXPECT_NO_THROW(returned = JsonUtils::FromString(deep));
  EXPECT_NO_THROW(returned = JsonUtils::FromString(deep.c_str()));
  // The thread's reader still works afterwards.
  EXPECT_EQ(JsonUtils::FromString("[1]")[0].asInt(), 1);
}

TEST(JsonUtilsFromString, DefaultReaderRules) {
  // Comments are allowed, any value is a root, text after the first value is ignored.
  EXPECT_EQ(JsonUtils::FromString("// note\n{\"a\":1}"), JsonUtils::FromString("{\"a\":1}"));
  EXPECT_EQ(JsonUtils::FromString("7").asInt(), 7);
  Json::Value v;
  EXPECT_TRUE(JsonUtils::FromString("{\"a\":1} trailing", &v, nullptr));
  EXPECT_EQ(v["a"].asInt(), 1);
}

TEST(JsonUtilsToString, CompactSortedOneLine) {
  Json::Value v;
  v["zeta"] = "z";
  v["alpha"] = Json::Value(Json::arrayValue);
  v["alpha"].append(1);
  v["alpha"].append(true);
  // Keys come out sorted, alpha before zeta, with no spaces or newlines.
  EXPECT_EQ(JsonUtils::ToString(v), "{\"alpha\":[1,true],\"zeta\":\"z\"}");
  EXPECT_EQ(JsonUtils::ToString(Json::Value()), "null");
  // The writer settings behind ToString: no indentation and no comments.
  EXPECT_EQ(JsonImpl::initWriterBuilder()["indentation"].asString(), "");
  EXPECT_EQ(JsonImpl::initWriterBuilder()["commentStyle"].asString(), "None");
}

TEST(JsonUtilsThreads, EachThreadHasItsOwnParserAndWriter) {
  std::vector<std::thread> threads;
  // Each thread counts failures in its own slot, so no two threads write the same element.
  std::vector<int> failures(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &failures] {
      for (int i = 0; i < 2000; ++i) {
        Json::Value v;
        v["t"] = t;
        v["i"] = i;
        std::string text = JsonUtils::ToString(v);
        Json::Value back;
        if (!JsonUtils::FromString(text, &back, nullptr) || back != v) ++failures[t];
      }
    });
  }
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < 4; ++t) EXPECT_EQ(failures[t], 0) << "thread " << t;
}

TEST(MaskJsonData, MasksAtEveryDepth) {
  Json::Value doc = JsonUtils::FromString(
      R"({"password":"abc","user":"u","list":[{"password":"abcd","x":1},"password"],)"
      R"("inner":{"password":12345,"deeper":{"password":null}}})");
  // Every value under "password" becomes asterisks as long as its compact text: "abc" gives three,
  // 12345 gives five, while null becomes "" and the string "password" in the array stays, as it is
  // not a member value.
  Utils::maskJsonData("password", doc);
  Json::Value expected = JsonUtils::FromString(
      R"({"password":"***","user":"u","list":[{"password":"****","x":1},"password"],)"
      R"("inner":{"password":"*****","deeper":{"password":""}}})");
  EXPECT_EQ(doc, expected);
}

TEST(MaskJsonData, LeavesOtherShapesAlone) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  } cases[] = {
      {"no member", R"({"a":"b","c":[1,2]})", R"({"a":"b","c":[1,2]})"},
      {"top-level array", R"([{"pwd":"x"},{"pwd":true}])", R"([{"pwd":"*"},{"pwd":"****"}])"},
      {"string at top", R"("pwd")", R"("pwd")"},
      {"number at top", "5", "5"},
      {"object under the name", R"({"pwd":{"k":"secret"}})", R"({"pwd":"**************"})"},
  };
  // Only members named "pwd" change, at any depth and under a top-level array: true gives four
  // asterisks, and the object {"k":"secret"} is fourteen characters, so it gives fourteen.
  for (const Case& c : cases) {
    Json::Value v = JsonUtils::FromString(c.in);
    Utils::maskJsonData("pwd", v);
    EXPECT_EQ(v, JsonUtils::FromString(c.out)) << c.name;
  }
}

}  // namespace
