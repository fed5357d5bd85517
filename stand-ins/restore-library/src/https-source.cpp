// Images behind the backup-server stand-in's image routes, over HTTPS that
// trusts only the restore stream's certificate. A source keeps its TLS
// connections alive and lends them out one request at a time, so that a
// stream's restorers, and the threads of one restorer, reuse them.
#include <httplib.h>
#include <json/json.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "image-source.h"
#include "image-wire.h"
#include "quorvex/exception.h"

namespace DedupAgent {
namespace Restore {

namespace {

namespace ex = quorvex::exception;

// Idle connections a source keeps at most; more are closed once used.
constexpr size_t kMaxIdle = 16;
// The largest reply read as text (an extent list of kMaxExtents is some 2 MB).
constexpr size_t kMaxText = 16 << 20;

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

// Where a 200 reply's body goes: a text, or exactly `expected` bytes into a
// buffer. A cancellation, when set, ends the request in flight.
struct Sink {
  std::string* text = nullptr;
  char* buffer = nullptr;
  uint64_t expected = 0;
  Cancellation* cancellation = nullptr;
};

// What one GET came to.
struct Outcome {
  httplib::Error error = httplib::Error::Success;  // Success: a reply came
  int status = 0;
  uint64_t received = 0;  // body bytes of a 200 reply
  bool cancelled = false;
  bool tooLong = false;
};

// One TLS connection, kept alive between requests; used by one thread at a time.
class Connection {
 public:
  Connection(const std::string& host, int port, const std::string& certificate) : client_(host, port) {
    client_.enable_server_certificate_verification(true);
    client_.set_ca_cert_store(storeOf(certificate));
    client_.set_connection_timeout(30);
    client_.set_read_timeout(30);
    client_.set_keep_alive(true);
  }

  Outcome get(const std::string& target, const httplib::Headers& headers, const Sink& sink) {
    ++requests_;
    Outcome outcome;
    // A cancel while the reply is awaited shuts the socket down: the request
    // ends at once, and the connection is not kept.
    const Cancellation::Registration registration(sink.cancellation, [this] { client_.stop(); });
    if (sink.cancellation && !registration.registered()) {
      outcome.cancelled = true;
      return outcome;
    }
    const httplib::Result result = client_.Get(
        target.c_str(), headers,
        [&](const httplib::Response& response) {
          outcome.status = response.status;
          return true;
        },
        [&](const char* data, size_t length) {
          if (sink.cancellation && sink.cancellation->cancelled()) {
            outcome.cancelled = true;
            return false;
          }
          // Another status's body only tells what went wrong: not kept.
          if (outcome.status != 200) return true;
          if (sink.buffer) {
            if (outcome.received + length > sink.expected) {
              outcome.tooLong = true;
              return false;
            }
            std::memcpy(sink.buffer + outcome.received, data, length);
          } else {
            if (sink.text->size() + length > kMaxText) {
              outcome.tooLong = true;
              return false;
            }
            sink.text->append(data, length);
          }
          outcome.received += length;
          return true;
        });
    if (!result) outcome.error = result.error();
    return outcome;
  }

  // True once it served a request: the server may have closed it since.
  bool reused() const { return requests_ > 1; }

 private:
  httplib::SSLClient client_;
  uint64_t requests_ = 0;
};

// The connections of a source to its server, and its requests.
class ConnectionPool {
 public:
  ConnectionPool(std::string host, int port, const quorvex::AuthInfo& credentials)
      : host_(std::move(host)), port_(port), token_(credentials.getToken()), certificate_(credentials.getKey()) {}

  // GET `path` with the token (and `password` when not empty); a 200 reply's
  // body goes to `sink`, the failures as the kit's kinds.
  void get(const std::string& path, const httplib::Params& params, const std::string& password, const Sink& sink) {
    httplib::Headers headers{{"Authorization", "Bearer " + token_}};
    if (!password.empty()) headers.emplace(wire::kPasswordHeader, password);
    const std::string target = httplib::append_query_params(path, params);
    for (int attempt = 0;; ++attempt) {
      std::unique_ptr<Connection> connection = acquire();
      if (sink.text) sink.text->clear();
      const Outcome outcome = connection->get(target, headers, sink);
      if (outcome.cancelled || (sink.cancellation && sink.cancellation->cancelled()))
        throw ex::Cancel("transfer aborted");
      if (outcome.tooLong) throw ex::NetworkError("restore server sent more than was asked");
      if (outcome.error != httplib::Error::Success) {
        if (outcome.error == httplib::Error::SSLServerVerification)
          throw ex::SslVerifyFailed("restore server certificate verify failed");
        // A kept connection the server closed while it was idle: once more,
        // on a new one (the requests change nothing on the server).
        if (connection->reused() && outcome.received == 0 && attempt == 0) continue;
        throw ex::NetworkError("backup server cannot be reached: %s", httplib::to_string(outcome.error).c_str());
      }
      release(std::move(connection));
      switch (outcome.status) {
        case 200:
          if (sink.buffer && outcome.received != sink.expected)
            throw ex::NetworkError("restore server sent a short piece");
          return;
        case 401: throw ex::Unauthorized("restore server refused the token");
        case 403: throw ex::InvalidDecryptPassword("wrong encryption password");
        case 404: throw ex::ImgNotFound("image not found");
        default: throw ex::NetworkError("restore server answered %d", outcome.status);
      }
    }
  }

  std::string getText(const std::string& path, const httplib::Params& params, const std::string& password = "") {
    std::string text;
    Sink sink;
    sink.text = &text;
    get(path, params, password, sink);
    return text;
  }

 private:
  std::unique_ptr<Connection> acquire() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!idle_.empty()) {
        std::unique_ptr<Connection> connection = std::move(idle_.back());
        idle_.pop_back();
        return connection;
      }
    }
    return std::make_unique<Connection>(host_, port_, certificate_);
  }

  // Only a connection whose request ended with a reply comes back.
  void release(std::unique_ptr<Connection> connection) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (idle_.size() < kMaxIdle) idle_.push_back(std::move(connection));
  }

  const std::string host_;
  const int port_;
  const std::string token_;
  const std::string certificate_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Connection>> idle_;
};

Json::Value parsed(const std::string& body) {
  Json::Value value;
  Json::CharReaderBuilder builder;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  if (!reader->parse(body.data(), body.data() + body.size(), &value, &errors) || !value.isObject())
    throw ex::InvalidDataStructure("restore server answered no JSON object");
  return value;
}

class HttpsImage : public ImageFile {
 public:
  HttpsImage(std::shared_ptr<ConnectionPool> pool, std::string path, std::string password, uint64_t size)
      : pool_(std::move(pool)), path_(std::move(path)), password_(std::move(password)), size_(size) {}

  uint64_t size() const override { return size_; }

  Extent extentAt(uint64_t offset) override {
    const Json::Value reply =
        parsed(pool_->getText(wire::kExtentPath, {{"path", path_}, {"offset", std::to_string(offset)}}));
    return Extent{reply["offset"].asUInt64(), reply["length"].asUInt64(), reply["data"].asBool()};
  }

  std::vector<Extent> extents(uint64_t offset, size_t count) override {
    std::vector<Extent> found;
    uint64_t pos = offset;
    count = std::max<size_t>(count, 1);
    while (pos < size_ && found.size() < count) {
      const uint64_t ask = std::min<uint64_t>(count - found.size(), wire::kMaxExtents);
      const Json::Value list = parsed(pool_->getText(
          wire::kExtentsPath,
          {{"path", path_}, {"offset", std::to_string(pos)}, {"count", std::to_string(ask)}}))["extents"];
      if (!list.isArray() || list.empty() || list.size() > ask)
        throw ex::InvalidDataStructure("restore server sent no extent list");
      for (const Json::Value& item : list) {
        // Each extent follows the one before, within the image: a reply that
        // does not would make its reader skip bytes or never advance.
        if (!item.isArray() || item.size() != 3 || !item[0].isUInt64() || !item[1].isUInt64() || !item[2].isInt())
          throw ex::InvalidDataStructure("restore server sent a malformed extent");
        const Extent extent{item[0].asUInt64(), item[1].asUInt64(), item[2].asInt() != 0};
        if (extent.offset != pos || extent.length == 0 || extent.length > size_ - pos)
          throw ex::InvalidDataStructure("restore server sent extents out of order");
        found.push_back(extent);
        pos += extent.length;
      }
    }
    return found;
  }

  void read(char* buffer, uint64_t offset, uint64_t length) override {
    for (uint64_t done = 0; done < length;) {
      const uint64_t n = std::min<uint64_t>(wire::kMaxRead, length - done);
      Sink sink;
      sink.buffer = buffer + done;
      sink.expected = n;
      pool_->get(wire::kReadPath,
                 {{"path", path_}, {"offset", std::to_string(offset + done)}, {"length", std::to_string(n)}}, "",
                 sink);
      done += n;
    }
  }

  // Runs go in frames of at most kMaxRead bytes: each frame the data of one
  // span of the image, holes left out.
  void readRuns(char* buffer, const std::vector<Extent>& runs, Cancellation* cancellation) override {
    size_t index = 0;
    uint64_t into = 0;  // bytes of runs[index] already read
    while (index < runs.size()) {
      const uint64_t start = runs[index].offset + into;
      uint64_t end = start;
      uint64_t bytes = 0;
      while (index < runs.size() && bytes < wire::kMaxRead) {
        const uint64_t take = std::min(runs[index].length - into, wire::kMaxRead - bytes);
        bytes += take;
        end = runs[index].offset + into + take;
        into += take;
        if (into == runs[index].length) {
          ++index;
          into = 0;
        }
      }
      Sink sink;
      sink.buffer = buffer;
      sink.expected = bytes;
      sink.cancellation = cancellation;
      pool_->get(wire::kDataPath,
                 {{"path", path_}, {"offset", std::to_string(start)}, {"length", std::to_string(end - start)}},
                 password_, sink);
      buffer += bytes;
    }
  }

 private:
  const std::shared_ptr<ConnectionPool> pool_;
  const std::string path_;
  const std::string password_;
  const uint64_t size_;
};

class HttpsSource : public ImageSource {
 public:
  HttpsSource(std::string host, int port, const quorvex::AuthInfo& credentials)
      : pool_(std::make_shared<ConnectionPool>(std::move(host), port, credentials)) {}

  void probe() override { pool_->getText(wire::kPingPath, {}); }

  std::unique_ptr<ImageFile> open(const std::string& path, const std::string& password,
                                  bool checkPassword) override {
    const std::string body =
        pool_->getText(wire::kSizePath, {{"path", path}, {"check_password", checkPassword ? "1" : "0"}}, password);
    return std::make_unique<HttpsImage>(pool_, path, password, parsed(body)["size"].asUInt64());
  }

 private:
  const std::shared_ptr<ConnectionPool> pool_;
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
