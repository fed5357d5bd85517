/*
 * Gives a name to each read-result type, an empty name for an unknown one, and a one-line text of
 * a result.
 */
#include "dedup-agent/restore/read-result.h"

namespace DedupAgent {
namespace Restore {

const char* ReadResult::typeName(uint8_t type) {
  switch (type) {
    case None: return "None";
    case Data: return "Data";
    case Zero: return "Zero";
    case FileEnd: return "FileEnd";
    default: return "";
  }
}

std::string ReadResult::str() const {
  return "offset:" + std::to_string(offset) + ", len:" + std::to_string(length) + ", type:" + typeName(type);
}

}  // namespace Restore
}  // namespace DedupAgent
