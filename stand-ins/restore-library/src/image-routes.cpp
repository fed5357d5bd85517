#include "stand-ins/restore-library/image-routes.h"

#include <httplib.h>
#include <json/json.h>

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

uint64_t number(const std::map<std::string, std::string>& query, const std::string& key) {
  auto it = query.find(key);
  return it == query.end() ? 0 : std::stoull(it->second);
}

Reply answer(DedupAgent::Restore::ImageSource& source, const std::string& token, const Exchange& exchange) {
  if (exchange.header("Authorization") != "Bearer " + token) return Reply::json(401, R"({"error":"bad token"})");
  if (exchange.path == wire::kPingPath) return Reply::json(200, "{}");
  const auto query = queryOf(exchange.query);
  auto path = query.find("path");
  if (path == query.end()) return Reply::json(404, R"({"error":"no image"})");
  const bool checkPassword = exchange.path == wire::kSizePath && query.count("check_password") &&
                             query.at("check_password") == "1";
  try {
    auto image = source.open(path->second, exchange.header(wire::kPasswordHeader), checkPassword);
    Json::Value reply;
    if (exchange.path == wire::kSizePath) {
      reply["size"] = Json::UInt64(image->size());
      return jsonReply(reply);
    }
    const uint64_t offset = number(query, "offset");
    if (offset >= image->size()) return Reply::json(404, R"({"error":"past the end"})");
    if (exchange.path == wire::kExtentPath) {
      const DedupAgent::Restore::Extent extent = image->extentAt(offset);
      reply["offset"] = Json::UInt64(extent.offset);
      reply["length"] = Json::UInt64(extent.length);
      reply["data"] = extent.data;
      return jsonReply(reply);
    }
    const uint64_t length = number(query, "length");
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
  std::shared_ptr<DedupAgent::Restore::ImageSource> source = DedupAgent::Restore::makeFolderSource(folder);
  server.routeResponder("GET", "/stand-in/images/(ping|size|extent|read)",
                        [source, token](const Exchange& exchange) { return answer(*source, token, exchange); });
}

}  // namespace StandIn
