// Stand-in for the kit's credential record of a dedup backup server: how to
// reach it and sign in. The system only builds one with a factory and passes
// it on; the restore library stand-in reads it.
#pragma once

#include <optional>
#include <string>

namespace quorvex {

// A plain value; copy it freely. It holds a token and a private key or
// certificate: never log it whole.
class AuthInfo {
 public:
  enum class Kind { None, NimbraAgent, ApplianceAgent };

  AuthInfo() = default;

  // A cloud agent's record: account id, private key, access token and two
  // further texts the kit keeps as given.
  static AuthInfo createNimbraAgentAuthInfo(const std::string& accountId, const std::string& privateKey,
                                            const std::string& accessToken, const std::string& extra1,
                                            const std::string& extra2);
  // An appliance agent's record: an account text ("0"), the sign-in token,
  // the server's certificate in PEM form, a name, the server address and the
  // proxy URL (none when no proxy is used).
  static AuthInfo createApplianceAgentAuthInfo(const std::string& account, const std::string& token,
                                               const std::string& certificate, const std::string& name,
                                               const std::string& serverAddress,
                                               const std::optional<std::string>& proxy = std::nullopt);

  Kind getKind() const { return kind_; }
  const std::string& getAccount() const { return account_; }
  // The access or sign-in token.
  const std::string& getToken() const { return token_; }
  // The private key (cloud) or the server certificate (appliance).
  const std::string& getKey() const { return key_; }
  const std::string& getName() const { return name_; }
  const std::string& getServerAddress() const { return serverAddress_; }
  const std::optional<std::string>& getProxy() const { return proxy_; }

 private:
  Kind kind_ = Kind::None;
  std::string account_;
  std::string token_;
  std::string key_;
  std::string name_;
  std::string serverAddress_;
  std::optional<std::string> proxy_;
};

}  // namespace quorvex
