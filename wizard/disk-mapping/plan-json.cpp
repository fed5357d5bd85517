/*
 * Turns the plan into JSON and re-sorts its two entry arrays by uuid, so two equal plans print the
 * same text whatever order the plan's hash maps hold them in.
 */
#include "disk-mapping/plan-json.h"

#include <algorithm>
#include <vector>

namespace Recovery {

namespace {

void sortByUuid(Json::Value& list) {
  if (!list.isArray()) return;
  std::vector<Json::Value> entries(list.begin(), list.end());
  // A stable sort: entries without a "uuid" compare as the empty string, go first, and keep their
  // order among themselves.
  std::stable_sort(entries.begin(), entries.end(), [](const Json::Value& a, const Json::Value& b) {
    return a.get("uuid", "").asString() < b.get("uuid", "").asString();
  });
  Json::Value sorted(Json::arrayValue);
  for (Json::Value& entry : entries) sorted.append(std::move(entry));
  list.swap(sorted);
}

}  // namespace

Json::Value sortedPlanJson(const MappingInfo& plan) {
  Json::Value value = plan.toJson();
  sortByUuid(value["asr_vgs"]);
  sortByUuid(value["asr_volumes"]);
  return value;
}

}  // namespace Recovery
