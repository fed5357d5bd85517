/*
 * Each Record accessor copies under the record's lock, and send logs the exchange, then answers
 * from the record's answer function or a default.
 */
#include "tests/support/recording-sender.h"

namespace testing_support {

std::vector<RecordedExchange> RecordingSender::Record::all() const {
  std::lock_guard<std::mutex> guard(lock);
  return exchanges;
}

RecordedExchange RecordingSender::Record::last() const {
  std::lock_guard<std::mutex> guard(lock);
  return exchanges.empty() ? RecordedExchange() : exchanges.back();
}

size_t RecordingSender::Record::count() const {
  std::lock_guard<std::mutex> guard(lock);
  return exchanges.size();
}

int RecordingSender::send(const Nimbra::Http::Request& request, Nimbra::Http::Response& response, std::string* error,
                          Nimbra::Http::Addition addition) {
  Answer answer;
  {
    std::lock_guard<std::mutex> guard(record_->lock);
    record_->exchanges.push_back({request, addition});
    answer = record_->answer;
  }
  FakeReply reply;
  reply.response.code = 200;
  reply.response.data = Json::Value(Json::objectValue);
  if (answer) reply = answer(request);
  response = reply.response;
  // Error text is written only for a non-zero result and only when the caller passed somewhere to
  // put it.
  if (reply.result != 0 && error) *error = "fake transport failure " + std::to_string(reply.result);
  return reply.result;
}

}  // namespace testing_support
