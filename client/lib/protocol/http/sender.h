// The transport of one HTTPS exchange, behind one interface: CurlSender in the
// service, MockSender in tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/http/http-addition.h"
#include "protocol/http/http-request.h"
#include "protocol/http/http-response.h"

namespace Nimbra {
namespace Http {

// Results of send and sendRetry.
enum SendResult : int {
  SEND_OK = 0,                 // completed; its body, if any, is JSON (any HTTP status)
  SEND_FAILED = -1,            // any other failure, an abort and a pin mismatch included
  SEND_PEER_UNVERIFIED = -2,   // the server's certificate cannot be verified
  SEND_TIMED_OUT = -3,         // connect or transfer time limit reached
  SEND_REPLY_NOT_JSON = -4,    // completed, but the reply body is not JSON
};

// The two settings are made once, before the first exchange, and never changed
// afterwards; after that several threads may send through one sender at once.
class Sender {
 public:
  // libcurl's transfer-information callback: (opaque pointer, bytes to
  // download, downloaded, to upload, uploaded). 0 (or CURL_PROGRESSFUNC_CONTINUE)
  // lets the transfer go on; any other value aborts it.
  using ProcessCallback = int (*)(void* opaque, int64_t dltotal, int64_t dlnow, int64_t ultotal, int64_t ulnow);

  Sender() = default;
  virtual ~Sender();
  Sender(const Sender&) = delete;
  Sender& operator=(const Sender&) = delete;

  // The CA bundle file for verified exchanges; empty: libcurl's default.
  void setCAPath(const std::string& path) { ca_path = path; }
  // The abort check run during every exchange that has progress on.
  void setProcessCallback(ProcessCallback callback) { process_callback = callback; }

  // One exchange. Returns a SendResult; HTTP error statuses are not failures here
  // (see response.code). On failure a message goes to *error when error is set;
  // success leaves it untouched.
  virtual int send(const Request& request, Response& response, std::string* error = nullptr,
                   Addition addition = Addition()) = 0;
  // send, tried again as the sender's policy says.
  virtual int sendRetry(const Request& request, Response& response, std::string* error = nullptr,
                        Addition addition = Addition()) = 0;

  // Conveniences for tests and tools: build a request of the method, send it with
  // a default Addition and return the response (result ignored). Post, Delete,
  // Patch and Put parse `payload` as JSON and return an empty pointer, sending
  // nothing, when it is empty or not JSON.
  virtual std::shared_ptr<Response> Post(const std::string& base_url, const std::string& path,
                                         const std::string& payload, const HeaderMap& headers,
                                         const CookieMap& cookies, std::string* error = nullptr) = 0;
  virtual std::shared_ptr<Response> Get(const std::string& base_url, const std::string& path, QueryList&& queries,
                                        const HeaderMap& headers, const CookieMap& cookies,
                                        std::string* error = nullptr) = 0;
  virtual std::shared_ptr<Response> Delete(const std::string& base_url, const std::string& path,
                                           const std::string& payload, const HeaderMap& headers,
                                           const CookieMap& cookies, std::string* error = nullptr) = 0;
  virtual std::shared_ptr<Response> Patch(const std::string& base_url, const std::string& path,
                                          const std::string& payload, const HeaderMap& headers,
                                          const CookieMap& cookies, std::string* error = nullptr) = 0;
  virtual std::shared_ptr<Response> Put(const std::string& base_url, const std::string& path,
                                        const std::string& payload, const HeaderMap& headers,
                                        const CookieMap& cookies, std::string* error = nullptr) = 0;

  const std::string& caPath() const { return ca_path; }
  ProcessCallback processCallback() const { return process_callback; }

 protected:
  std::string ca_path;
  ProcessCallback process_callback = nullptr;
};

// Parses `text` into `out` with the JSON library's default reader. -1 for the
// empty text or text that is not JSON (the reader's message then goes to *error
// when error is set); 0 otherwise.
int parsePayload(const std::string& text, Json::Value& out, std::string* error = nullptr);

}  // namespace Http
}  // namespace Nimbra
