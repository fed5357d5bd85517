#include "log-vocabulary/log-vocabulary.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using namespace ZadedOdidiz;

// Every entry is a message reference the server can resolve: all its fields
// set, one product and language throughout, a known level, and no two events
// of a table sharing a key (the server would show one event's text for both).
TEST(LogVocabulary, EveryEntryIsAWholeMessageReferenceWithItsOwnKey) {
  const StringInfo& first = exception_map.begin()->second;
  EXPECT_FALSE(first.product.empty());
  EXPECT_FALSE(first.language.empty());
  auto expectWhole = [&first](const StringInfo& info, const std::string& where) {
    EXPECT_FALSE(info.key.empty()) << where;
    EXPECT_FALSE(info.category.empty()) << where;
    EXPECT_FALSE(info.section.empty()) << where;
    EXPECT_EQ(info.product, first.product) << where;
    EXPECT_EQ(info.language, first.language) << where;
  };
  std::set<std::string> keys;
  for (const auto& kind : exception_map) {
    expectWhole(kind.second, kind.first);
    EXPECT_TRUE(keys.insert(kind.second.key).second) << kind.first;
  }
  for (const std::map<LogType, LogInfo>* table : {&log_map, &detail_log_map}) {
    keys.clear();
    for (const auto& event : *table) {
      const std::string where = std::to_string(event.first) + " " + event.second.info.key;
      expectWhole(event.second.info, where);
      EXPECT_GE(event.second.level, LOG_LEVEL_INFO) << where;
      EXPECT_LE(event.second.level, LOG_LEVEL_ERROR) << where;
      EXPECT_TRUE(keys.insert(event.second.info.key).second) << where;
    }
  }
}

TEST(LogVocabulary, NumbersTheRestoreReports) {
  struct Row {
    LogType type;
    int number;
    std::string key;
  } rows[] = {{RESTORE_FINISH, 1203, "restore_finish"},
              {RESTORE_CANCEL, 1202, "restore_cancel"},
              {ERROR_KEXT_IN_USE, 7091, "error_kext_in_use"},
              {INTERNAL_ERROR, 1000, "internal_error"}};
  for (const Row& row : rows) {
    EXPECT_EQ(static_cast<int>(row.type), row.number);
    const LogInfo& entry = detail_log_map.at(row.type);
    EXPECT_EQ(entry.info.key, row.key);
  }
  EXPECT_EQ(detail_log_map.at(INTERNAL_ERROR).level, LOG_LEVEL_ERROR);
  EXPECT_EQ(detail_log_map.at(ERROR_KEXT_IN_USE).level, LOG_LEVEL_ERROR);
  // One event may carry different keys in the two maps.
  EXPECT_EQ(log_map.at(TASK_START).info.key, "workload_backup_start");
  EXPECT_EQ(detail_log_map.at(TASK_START).info.key, "task_start");
}

}  // namespace
