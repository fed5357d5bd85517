// The restore state: its resets, flags and the per-volume status update.
#include <gtest/gtest.h>

#include <thread>

#include "recovery-data-manager.h"

namespace {

// Builds a JsonCpp value from text and ignores whether the parse succeeded; every text given in
// this file is well-formed.
Json::Value parse(const std::string& text) {
  Json::Value value;
  Json::Reader().parse(text, value);
  return value;
}

}  // namespace

// The reason reads NoReason while the abort flag is false, even though ServiceStop was passed, so
// the reason is reported only alongside a set flag.
TEST(RecoveryDataManager, ServiceAbortReasonFollowsTheFlag) {
  RecoveryDataManager state;
  state.setServiceAbort(false, RecoveryDataManager::ServiceStop);
  EXPECT_EQ(state.getServiceAbortReason(), RecoveryDataManager::NoReason);
  state.setServiceAbort(true, RecoveryDataManager::ServiceStop);
  EXPECT_TRUE(state.isServiceAbort());
  EXPECT_EQ(state.getServiceAbortReason(), RecoveryDataManager::ServiceStop);
  state.setDeviceAuthInfo(parse(R"({"device_name":"mac","redirect_to":"https://x"})"));
  // clear() resets the abort flag and also empties the stored device auth info.
  state.clear();
  EXPECT_FALSE(state.isServiceAbort());
  EXPECT_EQ(state.getDeviceAuthInfo().deviceName, "");
  EXPECT_EQ(state.getDeviceAuthInfo().redirectTo, "");
}

// resetRestoreData() drops what belongs to one restore (task ids back to (0, 0, ""), the cancel
// and migrate-UI flags, the encryption password) and keeps the connection id, restore type and
// allow-untrust choice.
TEST(RecoveryDataManager, ResetRestoreDataKeepsTheSignInChoices) {
  RecoveryDataManager state;
  state.setRestoreTaskIds({1, 2, "v"});
  state.setConnectionId("connection");
  state.setRestoreType(3);
  state.setAllowUntrust(true);
  state.setRecoveryCancel(true);
  state.setMigrateUIReady(true);
  state.setEncryptionPassword("secret");
  state.resetRestoreData();
  EXPECT_EQ(state.getRestoreTaskIds(), RecoveryDataManager::RestoreTaskIds(0, 0, ""));
  EXPECT_FALSE(state.isRecoveryCancel());
  EXPECT_FALSE(state.isMigrateUIReady());
  EXPECT_EQ(state.getEncryptionPassword(), "");
  EXPECT_EQ(state.getConnectionId(), "connection");
  EXPECT_EQ(state.getRestoreType(), 3);
  EXPECT_TRUE(state.getAllowUntrust());
}

// The fields are read by type: an object under "device_name" reads as "", the number 7 under
// "redirect_to" reads as the text "7", and a top-level array reads both fields as "".
TEST(RecoveryDataManager, DeviceAuthInfoOfWrongTypesReadsAsEmpty) {
  RecoveryDataManager state;
  state.setDeviceAuthInfo(parse(R"({"device_name":{"a":1},"redirect_to":7})"));
  EXPECT_EQ(state.getDeviceAuthInfo().deviceName, "");
  EXPECT_EQ(state.getDeviceAuthInfo().redirectTo, "7");
  state.setDeviceAuthInfo(parse("[1]"));
  EXPECT_EQ(state.getDeviceAuthInfo().redirectTo, "");
}

TEST(RecoveryDataManager, UpdateRestoreVolumeStatus) {
  // The progress has two entries named "a", a "c" already in error and a "d" with no status key,
  // so each case can show which entries an update reaches.
  const char* progress = R"({"individual_progress":[
      {"identifier":"a","status":""},{"identifier":"b","status":"complete"},
      {"identifier":"a","status":""},{"identifier":"c","status":"error"},{"identifier":"d"}]})";
  const struct {
    const char* status;
    const char* identifier;
    const char* expected;  // the statuses afterwards
  } cases[] = {
      {"complete", "a", R"(["complete","complete","","error",null])"},  // only the first "a"
      {"error", "z", R"(["","complete","","error",null])"},
      {"cancel", "", R"(["cancel","complete","cancel","error","cancel"])"},
  };
  for (const auto& c : cases) {
    RecoveryDataManager state;
    state.setRestoreProgress(parse(progress));
    state.updateRestoreVolumeStatus(c.status, c.identifier);
    Json::Value statuses(Json::arrayValue);
    const Json::Value document = state.getRestoreProgress();
    // An entry without a status appends null, which is why "d" reads as null in the expected
    // arrays.
    for (const Json::Value& entry : document["individual_progress"]) statuses.append(entry["status"]);
    EXPECT_EQ(statuses, parse(c.expected)) << c.status << " " << c.identifier;
  }
  RecoveryDataManager empty;
  // With no progress stored, the update adds no entry; the document afterwards holds only
  // "individual_progress" as null.
  empty.updateRestoreVolumeStatus("error", "a");
  EXPECT_EQ(empty.getRestoreProgress(), parse(R"({"individual_progress":null})"));
}

// A stage's failure, reported from its own thread, must not bury the failure
// that stopped the restore first, nor turn a cancel into a failure.
TEST(RecoveryDataManager, AFailureIsStoredOnlyOverAResultThatNamesNoEnd) {
  // setRestoreFailure returns true and stores the failure only when the stored result is null or
  // its restore_status is "" or "complete"; a stored cancel or error is kept and false returned.
  const char* failure = R"({"error":{"code":12300},"restore_status":"error"})";
  const struct {
    const char* stored;
    bool replaced;
  } cases[] = {
      {"null", true},
      {R"({"restore_status":""})", true},
      {R"({"restore_status":"complete"})", true},  // the data volumes' result while the system group runs
      {R"({"error":{"code":3},"restore_status":"cancel"})", false},
      {R"({"error":{"code":4},"restore_status":"cancel"})", false},
      {R"({"error":{"code":12288},"restore_status":"error"})", false},
  };
  for (const auto& c : cases) {
    RecoveryDataManager state;
    state.setRestoreResult(parse(c.stored));
    EXPECT_EQ(state.setRestoreFailure(parse(failure)), c.replaced) << c.stored;
    EXPECT_EQ(state.getRestoreResult(), parse(c.replaced ? failure : c.stored)) << c.stored;
  }
}

// Under ThreadSanitizer this shows any unguarded access; everywhere it shows
// that a reader only ever sees whole documents and the last write stays.
TEST(RecoveryDataManager, FlagsAreSafeFromManyThreads) {
  RecoveryDataManager state;
  // Each document carries its index both as total_progress and as its only entry, so a reader can
  // rebuild the expected whole from one field.
  const auto document = [](int i) {
    Json::Value progress;
    progress["total_progress"] = i;
    progress["individual_progress"].append(i);
    return progress;
  };
  std::thread writer([&] {
    for (int i = 0; i < 1000; ++i) {
      // The writer's last pass is i = 999, which is odd, so the flag ends false as the final check
      // expects.
      state.setCurlAbort(i % 2 == 0);
      state.setRestoreProgress(document(i));
    }
  });
  for (int i = 0; i < 1000; ++i) {
    state.isCurlAbort();
    const Json::Value seen = state.getRestoreProgress();
    // The reader can run before the writer's first set, while the progress is still null.
    if (seen.isNull()) continue;
    ASSERT_EQ(seen, document(seen["total_progress"].asInt())) << "a document written halfway";
  }
  writer.join();
  EXPECT_FALSE(state.isCurlAbort());
  EXPECT_EQ(state.getRestoreProgress(), document(999));
}
