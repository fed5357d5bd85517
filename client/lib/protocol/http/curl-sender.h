// The sender over libcurl: one fresh easy handle per exchange, HTTPS only.
#pragma once

#include "protocol/http/sender.h"

namespace Nimbra {
namespace Http {

// No connection, cookie, TLS state or DNS cache outlives an exchange. The process
// must have called curl_global_init before the first exchange. Thread-safe once
// set up (see Sender).
class CurlSender : public Sender {
 public:
  // `retries`: the try count of sendRetry (0 or 1: one try); `accepted`: the
  // statuses that end sendRetry.
  CurlSender(int retries, const CodeList& accepted);
  ~CurlSender() override;

  // Stored only; no exchange reads it.
  void setCookiejarPath(const std::string& path) { cookiejar_path = path; }

  // One exchange (see SendResult). Every transfer has a connect time-out and runs
  // the progress callback, when one is set and `no_progress` is false. A default
  // Addition pins the server's public key against the stored "dp_pub_key"; an
  // empty pin never matches, so nothing is sent. Messages written to *error:
  // "Failed to initialize curl instance", "Failed to open file, path: <p>",
  // "failed to stat <p>", "failed to open: <p>", "curl easy perform failed:
  // <text>(<code>) with url <url>", "Failed to parse server response: '<reply,
  // its secret members blanked>', err: <reader errors>". After -4 the code, headers, cookies and time are filled.
  int send(const Request& request, Response& response, std::string* error = nullptr,
           Addition addition = Addition()) override;
  // Up to `retries` tries (at least one), one second apart, until a try completes
  // with an accepted status. Prints "Retry http request: <url> code: <code>" to
  // standard output after each try that does not. Returns the last try's result:
  // a completed transfer with another status gives 0; the caller reads the code.
  int sendRetry(const Request& request, Response& response, std::string* error = nullptr,
                Addition addition = Addition()) override;

  std::shared_ptr<Response> Post(const std::string& base_url, const std::string& path, const std::string& payload,
                                 const HeaderMap& headers, const CookieMap& cookies,
                                 std::string* error = nullptr) override;
  std::shared_ptr<Response> Get(const std::string& base_url, const std::string& path, QueryList&& queries,
                                const HeaderMap& headers, const CookieMap& cookies,
                                std::string* error = nullptr) override;
  std::shared_ptr<Response> Delete(const std::string& base_url, const std::string& path,
                                   const std::string& payload, const HeaderMap& headers, const CookieMap& cookies,
                                   std::string* error = nullptr) override;
  std::shared_ptr<Response> Patch(const std::string& base_url, const std::string& path,
                                  const std::string& payload, const HeaderMap& headers, const CookieMap& cookies,
                                  std::string* error = nullptr) override;
  std::shared_ptr<Response> Put(const std::string& base_url, const std::string& path, const std::string& payload,
                                const HeaderMap& headers, const CookieMap& cookies,
                                std::string* error = nullptr) override;

  // The URL an exchange goes to: base_url, the port (":8443" by default), the
  // path and the escaped query (names as they are, values percent-encoded);
  // "https://" in front unless the base URL names a scheme itself ("://") or
  // `keep_scheme` is set. Any scheme but HTTPS is refused by the transfer.
  static std::string buildUrl(const Request& request, const Addition& addition);

  // Seconds allowed to set up a connection (name lookup, TCP and TLS), whatever
  // the limit of the whole transfer.
  static constexpr long kConnectTimeoutSeconds = 30;
  // Replaces kConnectTimeoutSeconds for this sender. Before the first exchange.
  void setConnectTimeout(long seconds) { connect_timeout = seconds; }

 private:
  int sendImpl(const Request& request, Response& response, std::string* error, Addition addition);
  std::shared_ptr<Response> sendPayload(Method method, const std::string& base_url, const std::string& path,
                                        const std::string& payload, const HeaderMap& headers,
                                        const CookieMap& cookies, std::string* error);

  std::string cookiejar_path;
  long connect_timeout = kConnectTimeoutSeconds;
  int retries;
  CodeList accepted_codes;
};

}  // namespace Http
}  // namespace Nimbra
