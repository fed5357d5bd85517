/*
 * Registers on a BackupServer the routes a restore talks to. These cover a console that issues a
 * restore token, a device sign-in that accepts only that token, the server certificate, restore
 * registration, progress and finish, and a notification long poll. The token's payload carries the
 * public key of the server's certificate and options.serverHost as its interface address. The poll
 * responder and cancel, release and pollsReceived share one Shared block held through a
 * shared_ptr, so responders kept by the server stay valid after this object is gone.
 */
#include "stand-ins/servers/backup-server/restore-routes.h"

#include <json/json.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace StandIn {

namespace {

std::string compact(const Json::Value& value) {
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  return Json::writeString(writer, value);
}

Reply jsonReply(const Json::Value& value) { return Reply::json(200, compact(value)); }

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The Base64 body of the certificate PEM: the text between its marker lines,
// without line breaks.
std::string certificateBody(const std::string& pem) {
  const std::string begin = "-----BEGIN CERTIFICATE-----";
  const size_t from = pem.find(begin);
  const size_t to = pem.find("-----END CERTIFICATE-----");
  if (from == std::string::npos || to == std::string::npos) throw std::runtime_error("no certificate");
  std::string body;
  // Strips the line breaks from the text between the markers; a PEM lacking either marker throws
  // instead.
  for (char c : pem.substr(from + begin.size(), to - from - begin.size()))
    if (c != '\n' && c != '\r') body += c;
  return body;
}

std::string publicKeyPem(const std::string& certificatePem) {
  BIO* in = BIO_new_mem_buf(certificatePem.data(), static_cast<int>(certificatePem.size()));
  X509* cert = PEM_read_bio_X509(in, nullptr, nullptr, nullptr);
  BIO_free(in);
  if (!cert) throw std::runtime_error("cannot parse the server certificate");
  // The key belongs to cert and is released with it by X509_free, so it is not freed here.
  EVP_PKEY* key = X509_get0_pubkey(cert);
  BIO* out = BIO_new(BIO_s_mem());
  std::string pem;
  if (key && PEM_write_bio_PUBKEY(out, key) == 1) {
    char* data = nullptr;
    const long length = BIO_get_mem_data(out, &data);
    // Copied out before BIO_free, which releases the memory that data points into.
    pem.assign(data, static_cast<size_t>(length));
  }
  BIO_free(out);
  X509_free(cert);
  if (pem.empty()) throw std::runtime_error("cannot write the server's public key");
  return pem;
}

std::string base64Url(const std::string& bytes) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  uint32_t buffer = 0;
  int bits = 0;
  for (unsigned char c : bytes) {
    // Each byte adds 8 bits and each full 6 bits emits one character: "Ma" (77, 97) gives "T" and
    // "W". The 4 bits left over are shifted up to give "E", so the result is "TWE" with no
    // padding.
    buffer = (buffer << 8) | c;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out += kAlphabet[(buffer >> bits) & 0x3f];
    }
  }
  if (bits > 0) out += kAlphabet[(buffer << (6 - bits)) & 0x3f];
  return out;
}

Json::Value parsed(const std::string& body) {
  Json::Value value;
  std::istringstream in(body);
  std::string errors;
  // A body that is not JSON gives a null value, which the isObject checks in the routes reject.
  if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &value, &errors)) return Json::Value();
  return value;
}

}  // namespace

std::string RestoreRoutes::makeToken(const Json::Value& payload) {
  // Three dot-joined parts: the header and the compact payload, both Base64url without padding,
  // then a fixed last part.
  return base64Url(R"({"alg":"none","typ":"JWT"})") + "." + base64Url(compact(payload)) + ".c3RhbmQtaW4";
}

RestoreRoutes::RestoreRoutes(BackupServer& server, const TlsIdentity& identity, RestoreRouteOptions options)
    : shared_(std::make_shared<Shared>()) {
  const std::string certificatePem = fileText(identity.certPath);
  Json::Value payload(Json::objectValue);
  payload["PublicKey"] = publicKeyPem(certificatePem);
  Json::Value address(Json::objectValue);
  address["ifname"] = "eth0";
  address["ip"] = options.serverHost;
  payload["Interfaces"].append(address);
  const std::string token = makeToken(payload);

  Json::Value jwt(Json::objectValue);
  jwt["jwtToken"] = token;
  const Reply jwtReply = jsonReply(jwt);
  server.routeResponder("POST", "/portal/api/v1/portal/agent/image-restore/token", [jwtReply](const Exchange& exchange) {
    // The real console issues a restore token only for a named workload.
    const Json::Value body = parsed(exchange.body);
    // Both keys must be non-empty strings in a JSON object body, else the route answers 400.
    for (const char* key : {"workload_uid", "namespace"})
      if (!body.isObject() || !body[key].isString() || body[key].asString().empty())
        return Reply::json(400, R"({"error":"no workload named"})");
    return jwtReply;
  });
  server.route("GET", "/agent-backup/v1/connection/test", Reply::json(200, "{}"));

  Json::Value device(Json::objectValue);
  device["data"]["device_token"] = options.deviceToken;
  const Reply deviceReply = jsonReply(device);
  server.routeResponder("POST", "/image-restore/v1/token", [token, deviceReply](const Exchange& exchange) {
    // The real server signs the device in only with the token it issued.
    if (exchange.header("Authorization") != "Bearer " + token) return Reply::json(401, R"({"error":"bad token"})");
    return deviceReply;
  });

  Json::Value certificate(Json::objectValue);
  certificate["data"]["certificate"] = certificateBody(certificatePem);
  server.route("GET", "/agent-backup/v1/certificate", jsonReply(certificate));

  Json::Value registered(Json::objectValue);
  registered["data"]["result_uuid"] = options.resultUuid;
  registered["data"]["running_task_id"] = Json::UInt64(options.runningTaskId);
  server.routeResponder("POST", "/image-restore/v1/restore", [registered](const Exchange& exchange) {
    const Json::Value body = parsed(exchange.body);
    // Registration needs version_uuid and dedup_stream_token to be strings; their values are not
    // checked.
    if (!body.isObject() || !body["version_uuid"].isString() || !body["dedup_stream_token"].isString())
      return Reply::json(400, R"({"error":"bad registration"})");
    return jsonReply(registered);
  });
  server.route("POST", "/image-restore/v1/restore/finish", Reply::json(200, "{}"));
  server.route("POST", "/image-restore/v1/progress", Reply::json(200, "{}"));
  server.route("POST", "/agent-notify/v1/done", Reply::json(200, "{}"));

  std::shared_ptr<Shared> shared = shared_;
  const std::chrono::milliseconds pollFor = options.pollFor;
  server.routeResponder("POST", "/agent-notify/v1/sub", [shared, pollFor](const Exchange&) {
    std::unique_lock<std::mutex> lock(shared->mutex);
    // Counted before the wait, so pollsReceived includes polls that are still waiting.
    ++shared->polls;
    // The predicate is tested before waiting, so a cancel set while no poll waited makes the next
    // poll answer at once. After release, every poll returns at once.
    shared->wake.wait_for(lock, pollFor, [&] { return shared->cancelPending || shared->released; });
    // Timed out, or released without a cancel: 408.
    if (!shared->cancelPending) return Reply::json(408, R"({"error":"no notification"})");
    // Consumed by the one poll that sees it, so one cancel answers one poll and the other woken
    // polls get 408.
    shared->cancelPending = false;
    return Reply::json(200, R"({"message":"cancel"})");
  });
}

// Wakes waiting polls so that none holds a worker for the rest of pollFor after this object is
// gone.
RestoreRoutes::~RestoreRoutes() { release(); }

void RestoreRoutes::cancel() {
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->cancelPending = true;
  }
  shared_->wake.notify_all();
}

int RestoreRoutes::pollsReceived() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->polls;
}

void RestoreRoutes::release() {
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->released = true;
  }
  shared_->wake.notify_all();
}

}  // namespace StandIn
