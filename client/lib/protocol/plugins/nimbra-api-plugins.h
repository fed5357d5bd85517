// The request plug-ins of the cloud client and the chain that strings them up.
//
// Before the sender runs, plug-ins fill the identity, version, time, digest,
// token and account headers and the proxy; afterwards they log the exchange
// (secrets masked), log a failed one in detail, turn an error status into an
// exception kind and keep the sign-in token the identity service hands out.
// Every plug-in keeps no state of its own between exchanges, so one chain
// serves all threads at once.
#pragma once

#include <json/json.h>

#include "protocol/http/request-service.h"
#include "protocol/http/sender.h"
#include "protocol/plugins/nimbra-base-plugin.h"

namespace Nimbra {

// Takes the stored proxy record's settings over the request's own, when a
// connection record is stored.
class ProxyPlugin : public NimbraBasePlugin {
 public:
  void __beforeSend(Http::Request& request) override;
};

// "XAgentHostName": the computer name.
class HostNameHeaderPlugin : public NimbraBasePlugin {
 public:
  void __beforeSend(Http::Request& request) override;
};

// "XAgentToken": the stored sign-in token "id", when there is one.
class AgentTokenPlugin : public NimbraBasePlugin {
 public:
  void __beforeSend(Http::Request& request) override;
};

// "XAgentDeviceID": the stored connection record's device id (0 without one).
class AgentDeviceIDPlugin : public NimbraBasePlugin {
 public:
  void __beforeSend(Http::Request& request) override;
};

// "XAgentHostIp": the host's first IPv4 address, else its first address; no
// header when the host has none.
class IpPlugin : public NimbraBasePlugin {
 public:
  void __beforeSend(Http::Request& request) override;
};

// "XServerMinVersion": "0210".
class MinServerPlugin : public NimbraBasePlugin {
 public:
  void __beforeSend(Http::Request& request) override;
};

// "XAgentVersion": "1.0.0-0256".
class AgentVersionPlugin : public NimbraBasePlugin {
 public:
  void __beforeSend(Http::Request& request) override;
};

// "User-Agent": "QuorvaneQuintaraRecoveryTool".
class UserAgentPlugin : public NimbraBasePlugin {
 public:
  void __beforeSend(Http::Request& request) override;
};

// "X-Nimbra-Date" (milliseconds) and "XProtocolTimestamp" (seconds) since the
// Unix epoch.
class TimeStampPlugin : public NimbraBasePlugin {
 public:
  void __beforeSend(Http::Request& request) override;
};

// "x-nimbra-digest": SHA-256 hex of the body text the sender sends, on every
// method but GET.
class PayloadHashPlugin : public NimbraBasePlugin {
 public:
  void __beforeSend(Http::Request& request) override;
};

// The send and receive lines of every exchange, secret members masked.
class LoggingPlugin : public NimbraBasePlugin {
 public:
  void __beforeSend(Http::Request& request) override;
  void __afterSend(const Http::Request& request, const Http::Response& response) override;
};

// The sign-in token: "x-nimbra-authorization" when "native_login" is "1",
// else the "Cookie" header "id=" + token (also when empty).
class AccessTokenPlugin : public NimbraBasePlugin {
 public:
  void __beforeSend(Http::Request& request) override;
};

// URL, method, queries, headers and cookies of an exchange whose status is not
// 200, 201 or 204, secret values masked.
class DebugPlugin : public NimbraBasePlugin {
 public:
  void __afterSend(const Http::Request& request, const Http::Response& response) override;
};

// Throws the exception kind of an error status (Nimbra::throwHttpError).
class ErrorHandlePlugin : public NimbraBasePlugin {
 public:
  void __afterSend(const Http::Request& request, const Http::Response& response) override;
};

// "XCmsMinVersion": "0680".
class MinCMSServerPlugin : public NimbraBasePlugin {
 public:
  void __beforeSend(Http::Request& request) override;
};

// The management-console account: "user" (stored "account"), "pwd" (the
// credential "pwd") and "address" "localhost", set even when empty.
class RecoveryAccountPlugin : public NimbraBasePlugin {
 public:
  void __beforeSend(Http::Request& request) override;
};

// Stores the "x-nimbra-authorization" reply header of "/api/v1/tokens" as the
// sign-in token "id".
class GetAuthTokenPlugin : public NimbraBasePlugin {
 public:
  void __afterSend(const Http::Request& request, const Http::Response& response) override;
};

// Signs the request with the credential "private_key". Offered; in no chain.
class SignedHeaderPlugin : public NimbraBasePlugin {
 public:
  void __beforeSend(Http::Request& request) override;
};

// The chain variant.
enum APIUser { AGENT = 0, RECOVERY = 1 };

// A new request service over `sender` (which it owns from then on) with the
// plug-ins of `user` in chain order and their ignore lists. The caller owns the
// result. Fails only by running out of memory.
Http::RequestService* prepareRequestService(Http::Sender* sender, APIUser user);

}  // namespace Nimbra
