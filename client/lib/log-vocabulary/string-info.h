// One message reference of the log vocabulary: which message, in which
// section, of which product and language.
#pragma once

#include <string>

namespace ZadedOdidiz {

// A plain value; copyable and movable. Not synchronised.
struct StringInfo {
  // Takes the texts in the order the tables write them; stores them in the
  // member order below.
  StringInfo(std::string category, std::string key, std::string section, std::string product,
             std::string language);

  std::string category;  // "Backup", "Restore", "Protection" or "log_msg"
  std::string product;   // product name
  std::string section;   // section holding the key
  std::string key;       // message key within the section
  std::string language;  // language code
};

}  // namespace ZadedOdidiz
