/*
 * Checks parseHeader on a header block holding a redirect and then a final response: names are
 * lower-cased, a later duplicate replaces an earlier value, values keep trailing spaces, and lines
 * without ": " or without a closing CRLF are dropped.
 */
#include "protocol/http/header-parser.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseHeader, LowerCasesNamesAndKeepsTheFinalResponsesValue) {
  const std::string text =
      "HTTP/1.1 302 Found\r\n"
      "Location: /next\r\n"
      "X-Trace: first\r\n"
      "\r\n"
      "HTTP/1.1 200 OK\r\n"
      "x-trace: second  \r\n"
      "NoSpace:value\r\n"
      "Empty: \r\n"
      "Time: 12:30: late\r\n"
      "\r\n"
      "Trailing: cut";
  Nimbra::Http::HeaderMap headers = Nimbra::Http::parseHeader(text);
  // Location survives from the redirect because nothing later replaces it, and Time is split only
  // at its first ": ".
  EXPECT_EQ(headers, (Nimbra::Http::HeaderMap{
                         {"location", "/next"}, {"x-trace", "second  "}, {"empty", ""}, {"time", "12:30: late"}}));
}

}  // namespace
