/*
 * Builds each credential record field by field. A factory starts from a default record, whose kind
 * is None with empty texts and no proxy, then sets its own kind and copies its arguments in.
 */
#include "quorvex/auth-info.h"

namespace quorvex {

// extra1 is stored as the name and extra2 is not stored. The server address and proxy stay empty
// for this kind.
AuthInfo AuthInfo::createNimbraAgentAuthInfo(const std::string& accountId, const std::string& privateKey,
                                             const std::string& accessToken, const std::string& extra1,
                                             const std::string& /*extra2*/) {
  AuthInfo info;
  info.kind_ = Kind::NimbraAgent;
  info.account_ = accountId;
  info.key_ = privateKey;
  info.token_ = accessToken;
  info.name_ = extra1;
  return info;
}

// The certificate goes into the key field, so getKey() returns it for an appliance record.
AuthInfo AuthInfo::createApplianceAgentAuthInfo(const std::string& account, const std::string& token,
                                                const std::string& certificate, const std::string& name,
                                                const std::string& serverAddress,
                                                const std::optional<std::string>& proxy) {
  AuthInfo info;
  info.kind_ = Kind::ApplianceAgent;
  info.account_ = account;
  info.token_ = token;
  info.key_ = certificate;
  info.name_ = name;
  info.serverAddress_ = serverAddress;
  info.proxy_ = proxy;
  return info;
}

}  // namespace quorvex
