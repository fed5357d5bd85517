// A thread-safe fake transport for cloud-client tests: records every exchange
// it is given (request and transport options) and answers from a function.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "protocol/http/sender.h"

namespace testing_support {

// Holds the request and transport options as send received them, so a test can check both.
struct RecordedExchange {
  Nimbra::Http::Request request;
  Nimbra::Http::Addition addition;
};

// What one exchange gives: the sender's result (0, -1, -2, -3 or -4) and the
// response it fills.
struct FakeReply {
  // Any non-zero value here also makes send write a failure text into the caller's error string.
  int result = 0;
  Nimbra::Http::Response response;
};

// sendRetry forwards to send, so each retried call is recorded as exactly one exchange. The
// per-verb Post, Get, Delete, Patch and Put calls record nothing and return null.
class RecordingSender : public Nimbra::Http::Sender {
 public:
  using Answer = std::function<FakeReply(const Nimbra::Http::Request&)>;

  // Shares its record with the test through `exchanges`, which outlives the
  // request service that owns the sender. The default answer is 200 and {}.
  struct Record {
    // Guards both exchanges and answer; mutable so the const accessors can lock it.
    mutable std::mutex lock;
    std::vector<RecordedExchange> exchanges;
    // When empty, send answers code 200 with an empty JSON object and result 0.
    Answer answer;
    std::vector<RecordedExchange> all() const;
    RecordedExchange last() const;
    size_t count() const;
  };

  // The sender and the test hold the same Record, so whatever the sender logs is visible to the
  // test.
  explicit RecordingSender(std::shared_ptr<Record> record) : record_(std::move(record)) {}

  int send(const Nimbra::Http::Request& request, Nimbra::Http::Response& response, std::string* error = nullptr,
           Nimbra::Http::Addition addition = Nimbra::Http::Addition()) override;
  // Makes one attempt only, so a failing answer is returned at once instead of being retried.
  int sendRetry(const Nimbra::Http::Request& request, Nimbra::Http::Response& response, std::string* error = nullptr,
                Nimbra::Http::Addition addition = Nimbra::Http::Addition()) override {
    return send(request, response, error, std::move(addition));
  }

  // Null for every argument; code that goes through these methods gets no response.
  std::shared_ptr<Nimbra::Http::Response> Post(const std::string&, const std::string&, const std::string&,
                                               const Nimbra::Http::HeaderMap&, const Nimbra::Http::CookieMap&,
                                               std::string* = nullptr) override {
    return nullptr;
  }
  std::shared_ptr<Nimbra::Http::Response> Get(const std::string&, const std::string&, Nimbra::Http::QueryList&&,
                                              const Nimbra::Http::HeaderMap&, const Nimbra::Http::CookieMap&,
                                              std::string* = nullptr) override {
    return nullptr;
  }
  std::shared_ptr<Nimbra::Http::Response> Delete(const std::string&, const std::string&, const std::string&,
                                                 const Nimbra::Http::HeaderMap&, const Nimbra::Http::CookieMap&,
                                                 std::string* = nullptr) override {
    return nullptr;
  }
  std::shared_ptr<Nimbra::Http::Response> Patch(const std::string&, const std::string&, const std::string&,
                                                const Nimbra::Http::HeaderMap&, const Nimbra::Http::CookieMap&,
                                                std::string* = nullptr) override {
    return nullptr;
  }
  std::shared_ptr<Nimbra::Http::Response> Put(const std::string&, const std::string&, const std::string&,
                                              const Nimbra::Http::HeaderMap&, const Nimbra::Http::CookieMap&,
                                              std::string* = nullptr) override {
    return nullptr;
  }

 private:
  // Shared ownership keeps the record alive after the sender itself is destroyed.
  std::shared_ptr<Record> record_;
};

}  // namespace testing_support
