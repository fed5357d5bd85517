// The restore plan's JSON in a fixed order, for people and for comparisons.
#pragma once

#include <json/json.h>

#include "disk-layout/mapping-info.h"

namespace Recovery {

// MappingInfo::toJson with the "asr_vgs" and "asr_volumes" entries sorted by
// uuid (the plan keeps them in hash order). The service reads either form.
Json::Value sortedPlanJson(const MappingInfo& plan);

}  // namespace Recovery
