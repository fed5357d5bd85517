/*
 * Checks the plain value types of the HTTP layer and their two JSON forms. requestToJson is a
 * display form with the URL, the method name and name:value lists. jsonify is a logging form that
 * masks secrets and leaves some fields out. Method names, deep copies of Request and the defaults
 * of Addition and Response are checked as well.
 */
#include <gtest/gtest.h>

#include "protocol/http/http-addition.h"
#include "protocol/http/http-request.h"
#include "protocol/http/http-response.h"
#include "protocol/http/jsonify.h"

namespace {

using Nimbra::Http::Method;
using Nimbra::Http::Request;

TEST(HttpMethod, NamesEachMethodAndNothingElse) {
  EXPECT_EQ(Nimbra::Http::getHttpMethodString(Method::DELETE), "DELETE");
  EXPECT_EQ(Nimbra::Http::getHttpMethodString(Method::PATCH), "PATCH");
  EXPECT_EQ(static_cast<int>(Method::DELETE), 2);
  // Values outside the enum, above or below it, give an empty name rather than failing.
  EXPECT_EQ(Nimbra::Http::getHttpMethodString(static_cast<Method>(5)), "");
  EXPECT_EQ(Nimbra::Http::getHttpMethodString(static_cast<Method>(-1)), "");
}

TEST(RequestToJson, HoldsOnlyUrlAndMethodWhenThereIsNothingElse) {
  Request request;
  request.base_url = "https://h";
  request.path = "/p";
  request.method = Method::PUT;
  Json::Value expected;
  expected["url"] = "https://h/p";
  expected["Method"] = "PUT";
  // Empty queries, headers and cookies add no keys, and url is base_url followed by path.
  EXPECT_EQ(Nimbra::Http::requestToJson(request), expected);
}

TEST(RequestToJson, ListsQueriesInOrderAndHeadersAndCookiesByName) {
  Request request;
  request.queries = {{"b", "2"}, {"a", "1"}, {"b", "3"}};
  request.headers["Zeta"] = "z";
  request.headers["Alpha"] = "a";
  request.cookies["id"] = "t";
  Json::Value out = Nimbra::Http::requestToJson(request);
  EXPECT_EQ(out["Queries"][0].asString(), "b:2");
  EXPECT_EQ(out["Queries"][1].asString(), "a:1");
  EXPECT_EQ(out["Queries"][2].asString(), "b:3");
  // Headers come out sorted by name, Alpha before Zeta, while queries keep their insertion order.
  EXPECT_EQ(out["Header"][0].asString(), "Alpha:a");
  EXPECT_EQ(out["Header"][1].asString(), "Zeta:z");
  EXPECT_EQ(out["Cookies"][0].asString(), "id:t");
}

TEST(Request, CopiesAreDeep) {
  Request source;
  source.headers["h"] = "1";
  source.payload["k"] = "v";
  source.proxy.url = "proxy";
  // Copying clones the maps, the JSON payload and the proxy settings, so edits to the copy never
  // reach the source.
  Request copy = source;
  copy.headers["h"] = "2";
  copy.payload["k"] = "w";
  copy.proxy.url = "other";
  EXPECT_EQ(source.headers["h"], "1");
  EXPECT_EQ(source.payload["k"].asString(), "v");
  EXPECT_EQ(source.proxy.url, "proxy");
}

TEST(Addition, DefaultsTrustNothingButThePinAndUseThePort) {
  Nimbra::Http::Addition addition;
  // By default untrusted certificates are allowed, pinning is on with no key, and the port is
  // added to URLs.
  EXPECT_TRUE(addition.allow_untrusted);
  EXPECT_TRUE(addition.use_port);
  EXPECT_FALSE(addition.skip_pin || addition.no_progress || addition.keep_scheme);
  EXPECT_EQ(addition.timeout, 0);
  EXPECT_TRUE(addition.pinned_key.empty() && addition.port.empty());
  EXPECT_FALSE(addition.prereq_callback);
  Nimbra::Http::Response response;
  EXPECT_EQ(response.code, 0);
  EXPECT_EQ(response.total_time, 0);
}

TEST(Jsonify, RequestFormMasksSecretsAndLeavesOutTheProxyPassword) {
  Request request;
  request.base_url = "https://h";
  request.path = "/p";
  request.method = Method::POST;
  request.payload["user"]["password"] = "hunter2";
  request.payload["list"][0]["jwtToken"] = "abc";
  request.proxy.use_proxy = true;
  request.proxy.port = 3128;
  request.proxy.password = "proxy-secret";
  request.queries = {{"q", "1"}, {"q", "2"}};
  request.headers["PWD"] = "1234";
  request.headers["XAgentToken"] = "tok";
  request.headers["User-Agent"] = "ua";
  request.cookies["id"] = "abcd";
  request.cookies["lang"] = "en";
  request.raw_payload = "raw";

  Json::Value out = Nimbra::jsonify(request);
  // The method is written as its enum number, 1 for POST, not as its name.
  EXPECT_EQ(out["method"].asInt(), 1);
  // Each masked value becomes one star per character, and members nested in objects and arrays are
  // masked too.
  EXPECT_EQ(out["payload"]["user"]["password"].asString(), "*******");
  EXPECT_EQ(out["payload"]["list"][0]["jwtToken"].asString(), "***");
  EXPECT_FALSE(out["proxy"].isMember("password"));
  EXPECT_EQ(out["proxy"]["port"].asInt(), 3128);
  // Queries become an object keyed by name, so a repeated name keeps only its last value, 2.
  EXPECT_EQ(out["queries"]["q"].asString(), "2");
  EXPECT_EQ(out["headers"]["PWD"].asString(), "****");
  EXPECT_EQ(out["headers"]["XAgentToken"].asString(), "***");
  EXPECT_EQ(out["headers"]["User-Agent"].asString(), "ua");
  // Masking in headers and cookies goes by name: PWD and id are masked, while User-Agent and lang
  // are not.
  EXPECT_EQ(out["cookies"]["id"].asString(), "****");
  EXPECT_EQ(out["cookies"]["lang"].asString(), "en");
  EXPECT_FALSE(out.isMember("raw_payload") || out.isMember("download_path"));
  // The source request keeps its secrets.
  EXPECT_EQ(request.payload["user"]["password"].asString(), "hunter2");

  Request bare;
  Json::Value bareForm = Nimbra::jsonify(bare);
  // Empty maps are left out entirely, while payload is always present and null when unset.
  EXPECT_FALSE(bareForm.isMember("queries") || bareForm.isMember("headers") || bareForm.isMember("cookies"));
  EXPECT_TRUE(bareForm["payload"].isNull());
}

TEST(Jsonify, ResponseFormMasksSecrets) {
  Nimbra::Http::Response response;
  response.code = 201;
  response.data["device_token"] = "tt";
  response.headers["authorization"] = "Bearer x";
  Json::Value out = Nimbra::jsonify(response);
  EXPECT_EQ(out["code"].asInt(), 201);
  EXPECT_EQ(out["data"]["device_token"].asString(), "**");
  EXPECT_EQ(out["headers"]["authorization"].asString(), "********");
  EXPECT_FALSE(out.isMember("cookies"));
}

}  // namespace
