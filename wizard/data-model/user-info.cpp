/*
 * Turns the user record into JSON, writing the account id as decimal text, so 42 becomes "42".
 */
#include "data-model/user-info.h"

#include <string>

namespace Recovery {

Json::Value UserInfo::toJson() const {
  Json::Value value(Json::objectValue);
  value["user_name"] = user_name.toStdString();
  value["email"] = email.toStdString();
  value["main_account_id"] = std::to_string(main_account_id);
  return value;
}

}  // namespace Recovery
