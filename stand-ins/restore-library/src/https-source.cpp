// Images behind the backup-server stand-in's image routes, over HTTPS that
// trusts only the restore stream's certificate.
#include <httplib.h>
#include <json/json.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <sstream>
#include <string>

#include "image-source.h"
#include "image-wire.h"
#include "quorvex/exception.h"

namespace DedupAgent {
namespace Restore {

namespace {

namespace ex = quorvex::exception;

// A store holding the certificates of `pem`; a leaf certificate is trusted as
// it is (partial chain), as a pinned stream certificate is.
X509_STORE* storeOf(const std::string& pem) {
  X509_STORE* store = X509_STORE_new();
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  while (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
    X509_STORE_add_cert(store, cert);
    X509_free(cert);
  }
  BIO_free(bio);
  X509_STORE_set_flags(store, X509_V_FLAG_PARTIAL_CHAIN);
  return store;
}

class HttpsConnection {
 public:
  HttpsConnection(const std::string& host, int port, const quorvex::AuthInfo& credentials)
      : client_(host, port), token_(credentials.getToken()) {
    client_.enable_server_certificate_verification(true);
    client_.set_ca_cert_store(storeOf(credentials.getKey()));
    client_.set_connection_timeout(30);
    client_.set_read_timeout(30);
  }

  // The body of a 200 reply to GET `path`; the failures as the kit's kinds.
  std::string get(const std::string& path, const httplib::Params& params, const std::string& password = "") {
    httplib::Headers headers{{"Authorization", "Bearer " + token_}};
    if (!password.empty()) headers.emplace(wire::kPasswordHeader, password);
    const std::string target = httplib::append_query_params(path, params);
    const httplib::Result result = client_.Get(target.c_str(), headers);
    if (!result) {
      if (result.error() == httplib::Error::SSLServerVerification)
        throw ex::SslVerifyFailed("restore server certificate verify failed");
      throw ex::NetworkError("backup server cannot be reached: %s", httplib::to_string(result.error()).c_str());
    }
    switch (result->status) {
      case 200: return result->body;
      case 401: throw ex::Unauthorized("restore server refused the token");
      case 403: throw ex::InvalidDecryptPassword("wrong encryption password");
      case 404: throw ex::ImgNotFound("image not found");
      default: throw ex::NetworkError("restore server answered %d", result->status);
    }
  }

 private:
  httplib::SSLClient client_;
  std::string token_;
};

Json::Value parsed(const std::string& body) {
  Json::Value value;
  Json::CharReaderBuilder builder;
  std::istringstream in(body);
  std::string errors;
  if (!Json::parseFromStream(builder, in, &value, &errors) || !value.isObject())
    throw ex::InvalidDataStructure("restore server answered no JSON object");
  return value;
}

class HttpsImage : public ImageFile {
 public:
  HttpsImage(std::unique_ptr<HttpsConnection> connection, std::string path, uint64_t size)
      : connection_(std::move(connection)), path_(std::move(path)), size_(size) {}

  uint64_t size() const override { return size_; }

  Extent extentAt(uint64_t offset) override {
    const Json::Value reply =
        parsed(connection_->get(wire::kExtentPath, {{"path", path_}, {"offset", std::to_string(offset)}}));
    return Extent{reply["offset"].asUInt64(), reply["length"].asUInt64(), reply["data"].asBool()};
  }

  void read(char* buffer, uint64_t offset, uint64_t length) override {
    for (uint64_t done = 0; done < length;) {
      const uint64_t n = std::min<uint64_t>(wire::kMaxRead, length - done);
      const std::string body = connection_->get(
          wire::kReadPath,
          {{"path", path_}, {"offset", std::to_string(offset + done)}, {"length", std::to_string(n)}});
      if (body.size() != n) throw ex::NetworkError("restore server sent a short piece");
      std::copy(body.begin(), body.end(), buffer + done);
      done += n;
    }
  }

 private:
  std::unique_ptr<HttpsConnection> connection_;
  std::string path_;
  uint64_t size_;
};

class HttpsSource : public ImageSource {
 public:
  HttpsSource(std::string host, int port, quorvex::AuthInfo credentials)
      : host_(std::move(host)), port_(port), credentials_(std::move(credentials)) {}

  void probe() override { connect()->get(wire::kPingPath, {}); }

  std::unique_ptr<ImageFile> open(const std::string& path, const std::string& password,
                                  bool checkPassword) override {
    auto connection = connect();
    const std::string body =
        connection->get(wire::kSizePath, {{"path", path}, {"check_password", checkPassword ? "1" : "0"}}, password);
    const uint64_t size = parsed(body)["size"].asUInt64();
    return std::make_unique<HttpsImage>(std::move(connection), path, size);
  }

 private:
  std::unique_ptr<HttpsConnection> connect() { return std::make_unique<HttpsConnection>(host_, port_, credentials_); }

  std::string host_;
  int port_;
  quorvex::AuthInfo credentials_;
};

}  // namespace

std::unique_ptr<ImageSource> makeHttpsSource(const std::string& address, const quorvex::AuthInfo& credentials) {
  std::string rest = address.substr(std::string("https://").size());
  rest = rest.substr(0, rest.find('/'));
  int port = 8443;
  const size_t colon = rest.rfind(':');
  if (colon != std::string::npos && rest.find(']') == std::string::npos) {
    port = std::atoi(rest.c_str() + colon + 1);
    rest = rest.substr(0, colon);
  }
  if (rest.empty() || port <= 0 || port > 65535)
    throw ex::NetworkError("backup server address '%s' cannot be reached", address.c_str());
  return std::make_unique<HttpsSource>(rest, port, credentials);
}

}  // namespace Restore
}  // namespace DedupAgent
