// Stand-in for the kit's JSON file reader and writer.
#pragma once

#include <json/json.h>

#include "quorvex/path.h"

namespace quorvex {
namespace fmt {

// The whole file parsed as one JSON document. Throws quorvex::exception::Exception
// when the file is missing, unreadable or not JSON.
Json::Value jsonLoad(const Path& path);

// Replaces the file's content with the document's styled JSON text (mode 0600 when
// the file is new). Throws quorvex::exception::Exception when the file cannot be
// written whole.
void jsonDump(const Path& path, const Json::Value& value);

}  // namespace fmt
}  // namespace quorvex
