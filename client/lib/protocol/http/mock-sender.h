// A sender that never touches the network, for tests of the plug-ins and the
// API client: it records every request and answers from prepared responses or,
// when none is queued, from canned replies chosen by path and base URL.
#pragma once

#include <deque>
#include <vector>

#include "protocol/http/sender.h"

namespace Nimbra {
namespace Http {

// The two static members are shared by every mock of the process and guarded by
// no lock: for single-threaded tests only.
class MockSender : public Sender {
 public:
  // Prepared answers: send takes them from the front.
  static std::deque<Response> fakes;
  // A copy of every request given to send, in call order.
  static std::vector<Request> cache_req;

  explicit MockSender(const CodeList& accepted);

  // Records the request, fills the response (a prepared one, else a canned one);
  // 0 when its code is accepted, else -1. The error slot and Addition are ignored.
  int send(const Request& request, Response& response, std::string* error = nullptr,
           Addition addition = Addition()) override;
  // One call of send.
  int sendRetry(const Request& request, Response& response, std::string* error = nullptr,
                Addition addition = Addition()) override;

  // Each returns a new response with code 204 and null data; nothing is recorded.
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

  // The fixed test hosts of the canned replies.
  static const char* const kStorageQuotaBaseUrl;
  static const char* const kIdentityBaseUrl;
  static const char* const kAgentUpdateTestBaseUrl;
  static const char* const kAgentUpdateBaseUrl;

 private:
  CodeList accepted_codes;
};

}  // namespace Http
}  // namespace Nimbra
