// Helpers of the whole-program walks through the wizard's pages: what shows,
// what the recovery-service stand-in was asked, and the widget kit's test
// control. Not thread-safe.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/integration/wizard-app/wizard-process.h"
#include "tests/support/wait.h"

namespace walk {

// Flattens the `key` array of every window in the dump into one list, window by window in dump
// order; a window without that array adds nothing.
inline std::vector<std::string> texts(const Json::Value& shown, const char* key = "texts") {
  std::vector<std::string> out;
  for (const Json::Value& window : shown["windows"])
    for (const Json::Value& t : window[key]) out.push_back(t.asString());
  return out;
}

// Matches substrings, not whole texts: "Restoring" is held by a list containing "Restoring...
// (37.5%)".
inline bool holds(const std::vector<std::string>& list, const std::string& part) {
  return std::any_of(list.begin(), list.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// Unlike holds, this needs an exact match; it gives the first position, or -1 when no text equals
// `text`.
inline long indexOf(const std::vector<std::string>& list, const std::string& text) {
  const auto at = std::find(list.begin(), list.end(), text);
  return at == list.end() ? -1 : static_cast<long>(at - list.begin());
}

// Polls until some shown text holds `part`.
inline bool waitForText(WizardProcess& wizard, const std::string& part, const char* key = "texts") {
  // Takes a fresh dump on every poll, so texts that appear later are seen.
  return corvessa::testing::eventually([&] { return holds(texts(wizard.dump(), key), part); });
}

inline std::vector<Json::Value> requestsOf(standins::ScriptedRecoveryService& service, const std::string& action) {
  std::vector<Json::Value> out;
  for (const Json::Value& request : service.requests())
    if (request["action"].asString() == action) out.push_back(request);
  return out;
}

// Polls until the service was asked `action` `count` times.
inline bool waitForRequests(standins::ScriptedRecoveryService& service, const std::string& action, size_t count) {
  // Uses >=, so requests beyond `count` still satisfy the wait.
  return corvessa::testing::eventually([&] { return requestsOf(service, action).size() >= count; });
}

// A fatal assertion in this void helper returns only from the helper, so the calling test goes on
// after a nonzero hand-over; the command is added to the failure message.
inline void control(WizardProcess& wizard, const std::string& command) {
  ASSERT_EQ(wizard.handOver("quorkit-test:" + command), 0) << command;
}

// Searches title and text joined, so a part spanning the end of the title and the start of the
// text also matches.
inline bool sheetHolds(const WizardProcess& wizard, const std::string& part) {
  for (const Json::Value& sheet : wizard.sheets())
    if ((sheet["title"].asString() + sheet["text"].asString()).find(part) != std::string::npos) return true;
  return false;
}

inline bool waitForSheetText(const WizardProcess& wizard, const std::string& part) {
  return corvessa::testing::eventually([&] { return sheetHolds(wizard, part); });
}

}  // namespace walk
