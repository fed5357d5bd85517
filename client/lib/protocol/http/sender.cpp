/*
 * Holds the out-of-line sender destructor and the shared JSON text parser.
 */
#include "protocol/http/sender.h"

namespace Nimbra {
namespace Http {

Sender::~Sender() = default;

int parsePayload(const std::string& text, Json::Value& out, std::string* error) {
  // The empty text is refused before the reader runs, so *error stays untouched.
  if (text.empty()) return -1;
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  if (!reader->parse(text.data(), text.data() + text.size(), &out, &errors)) {
    if (error) *error = errors;
    return -1;
  }
  return 0;
}

}  // namespace Http
}  // namespace Nimbra
