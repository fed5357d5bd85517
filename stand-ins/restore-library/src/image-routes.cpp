#include "stand-ins/restore-library/image-routes.h"

#include <httplib.h>
#include <json/json.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "image-source.h"
#include "image-wire.h"
#include "quorvex/exception.h"

namespace StandIn {

namespace {

namespace wire = DedupAgent::Restore::wire;

// Splits on '&', skips pairs without '=', and URL-decodes key and value with '+' as a space; a
// repeated key keeps its last value.
std::map<std::string, std::string> queryOf(const std::string& raw) {
  std::map<std::string, std::string> values;
  std::istringstream in(raw);
  std::string pair;
  while (std::getline(in, pair, '&')) {
    const size_t equals = pair.find('=');
    if (equals == std::string::npos) continue;
    values[httplib::detail::decode_url(pair.substr(0, equals), true)] =
        httplib::detail::decode_url(pair.substr(equals + 1), true);
  }
  return values;
}

Reply jsonReply(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  return Reply::json(200, Json::writeString(builder, value));
}

// A missing key reads as 0; text that is no number makes stoull throw, which answer turns into
// 404.
uint64_t number(const std::map<std::string, std::string>& query, const std::string& key) {
  auto it = query.find(key);
  return it == query.end() ? 0 : std::stoull(it->second);
}

// The extents from `offset` on, as compact JSON (a map of many extents is a
// long reply).
Reply extentsReply(DedupAgent::Restore::ImageFile& image, uint64_t offset, uint64_t count) {
  // Written by hand as [offset,length,0|1] triples, the shape HttpsImage::extents parses; count is
  // held to 1..kMaxExtents, and an offset at or past the end gives an empty list.
  std::string body = R"({"extents":[)";
  if (offset < image.size()) {
    const auto extents = image.extents(offset, std::max<uint64_t>(1, std::min(count, wire::kMaxExtents)));
    for (size_t i = 0; i < extents.size(); ++i) {
      if (i > 0) body += ',';
      body += '[' + std::to_string(extents[i].offset) + ',' + std::to_string(extents[i].length) + ',' +
              (extents[i].data ? '1' : '0') + ']';
    }
  }
  body += "]}";
  return Reply::json(200, body);
}

// The bytes of the data extents inside [offset, offset + length), holes left out.
Reply dataReply(DedupAgent::Restore::ImageFile& image, uint64_t offset, uint64_t length) {
  // Bounds compare length with size minus offset, so offset + length cannot wrap.
  if (offset >= image.size() || length > image.size() - offset) return Reply::json(404, R"({"error":"past the end"})");
  std::vector<DedupAgent::Restore::Extent> runs;
  uint64_t total = 0;
  // Each extent is clipped to the asked end and only data kept: offset 0, length 12288 over data
  // [0,4096), hole, data [8192,12288) gives runs {0,4096} and {8192,4096}, an 8192-byte body.
  for (uint64_t pos = offset; pos < offset + length;) {
    const DedupAgent::Restore::Extent extent = image.extentAt(pos);
    const uint64_t end = std::min(extent.offset + extent.length, offset + length);
    if (extent.data) {
      runs.push_back({pos, end - pos, true});
      total += end - pos;
      if (total > wire::kMaxRead) return Reply::json(404, R"({"error":"too long"})");
    }
    pos = end;
  }
  std::string bytes(total, '\0');
  image.readRuns(bytes.data(), runs, nullptr);
  return Reply::text(200, bytes, "application/octet-stream");
}

Reply answer(DedupAgent::Restore::ImageSource& source, const std::string& token, const Exchange& exchange) {
  // The token is checked first, ping included.
  if (exchange.header("Authorization") != "Bearer " + token) return Reply::json(401, R"({"error":"bad token"})");
  if (exchange.path == wire::kPingPath) return Reply::json(200, "{}");
  const auto query = queryOf(exchange.query);
  auto path = query.find("path");
  if (path == query.end()) return Reply::json(404, R"({"error":"no image"})");
  // The data of a backup needs its password; so does the size asked with it.
  const bool checkPassword = exchange.path == wire::kDataPath ||
                             (exchange.path == wire::kSizePath && query.count("check_password") &&
                              query.at("check_password") == "1");
  try {
    // The password header goes to every open but is checked only for data and for a size asked
    // with check_password=1.
    auto image = source.open(path->second, exchange.header(wire::kPasswordHeader), checkPassword);
    Json::Value reply;
    if (exchange.path == wire::kSizePath) {
      reply["size"] = Json::UInt64(image->size());
      return jsonReply(reply);
    }
    const uint64_t offset = number(query, "offset");
    if (exchange.path == wire::kExtentsPath) return extentsReply(*image, offset, number(query, "count"));
    if (exchange.path == wire::kDataPath) return dataReply(*image, offset, number(query, "length"));
    // Only the extent and read routes get here; extents and data bound their own offsets.
    if (offset >= image->size()) return Reply::json(404, R"({"error":"past the end"})");
    if (exchange.path == wire::kExtentPath) {
      const DedupAgent::Restore::Extent extent = image->extentAt(offset);
      reply["offset"] = Json::UInt64(extent.offset);
      reply["length"] = Json::UInt64(extent.length);
      reply["data"] = extent.data;
      return jsonReply(reply);
    }
    const uint64_t length = number(query, "length");
    // The route left is read: at most kMaxRead bytes, all inside the image.
    if (length > wire::kMaxRead || length > image->size() - offset) return Reply::json(404, R"({"error":"too long"})");
    std::string bytes(length, '\0');
    image->read(bytes.data(), offset, length);
    return Reply::text(200, bytes, "application/octet-stream");
  } catch (const quorvex::exception::InvalidDecryptPassword&) {
    return Reply::json(403, R"({"error":"bad password"})");
  } catch (const std::exception&) {
    return Reply::json(404, R"({"error":"no image"})");
  }
}

}  // namespace

void addImageRoutes(BackupServer& server, const std::string& folder, const std::string& token) {
  // The handler holds the shared source, keeping it alive, and each request opens its own image
  // from it.
  std::shared_ptr<DedupAgent::Restore::ImageSource> source = DedupAgent::Restore::makeFolderSource(folder);
  server.routeResponder("GET", "/stand-in/images/(ping|size|extent|extents|read|data)",
                        [source, token](const Exchange& exchange) { return answer(*source, token, exchange); });
}

}  // namespace StandIn
