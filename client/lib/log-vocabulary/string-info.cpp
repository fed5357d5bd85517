/*
 * Builds a message reference, taking category, key, section, product and language in that order
 * and moving each into its member.
 */
#include "log-vocabulary/string-info.h"

#include <utility>

namespace ZadedOdidiz {

StringInfo::StringInfo(std::string category, std::string key, std::string section, std::string product,
                       std::string language)
    : category(std::move(category)),
      product(std::move(product)),
      section(std::move(section)),
      key(std::move(key)),
      language(std::move(language)) {}

}  // namespace ZadedOdidiz
