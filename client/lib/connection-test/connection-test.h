// Picks the address under which a backup server answers.
//
// A backup server is reachable under preferred addresses, data-port addresses,
// an out-of-band address and a host name. The candidates are tried group by
// group in that priority; all addresses of one group are tried at once, each on
// a thread of its own, and the first one that answers wins.
#pragma once

#include <json/json.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace ConnectionTest {

// One attempt of the backup server's connection-test call against `address`,
// with the pinned public key and, when not empty, the proxy settings; true when
// the server answered. It is called from several threads at once and must be
// thread-safe; what it throws counts as a failed attempt.
using TryConnectFunction =
    std::function<bool(const std::string& address, const std::string& pinnedKey, const Json::Value& proxy)>;

// Builds the notification channel's sign-in token (the user part of its URL)
// from the sign-in token, the signing key, the device id and the host.
using CreateAuthTokenFunction =
    std::function<std::string(const std::string& token, const std::string& key, unsigned long long deviceId,
                              const std::string& host, bool useHeader, bool scopeIntrospect)>;

// Installs the attempt used by every later test; the cloud client installs its
// own at start-up. An empty function uninstalls it, after which every attempt
// fails. Thread-safe; attempts already running finish with the old one.
void setTryConnect(TryConnectFunction tryConnect);

// Installs the token builder used by getNotifyUrl. Thread-safe.
void setCreateAuthToken(CreateAuthTokenFunction createAuthToken);

}  // namespace ConnectionTest

// Builds the address groups from the address object "dp_ip_list" ("prefer_ips",
// "data_ips", "oob_ip", "host_name", in that priority) and runs testConnection.
// `result` receives the first address that answers and stays as it was when
// none does. A value that is not an address object, or an address entry that is
// no text, logs an error and tries nothing. Blocks until every attempt ended.
void testConnectionByPriority(const Json::Value& addresses, const std::string& pinned_key, std::string& result,
                              Json::Value proxy_info);

// Tries the groups in order, every address of a group at once on threads of
// their own, joining the group before the next one; an address that answers is
// written into `result` once, and later attempts find it set and end without
// trying. Does nothing when `result` is already set. The caller must not touch
// `result` while the call runs; every thread it started has ended on return.
void testConnection(const std::vector<std::vector<std::string>>& groups, const std::string& pinned_key,
                    std::string& result, const Json::Value& proxy_info);

// The body of one attempt thread: tries `address` unless `result` is already
// set, and writes it into `result` under `mutex` when it answered and no other
// address got there first.
void doTryConnection(std::string address, const std::string& pinned_key, std::mutex& mutex, std::string& result,
                     const Json::Value& proxy_info);

// The host the notification channel uses: `host`, unchanged.
std::string getNotifyHost(const std::string& host);

// The notification channel's URL: "nats://", the token built from the six
// arguments and "@", the host ("localhost" when empty) and ":7222". Returns the
// empty text, with an error logged, while no token builder is installed or
// when it throws.
std::string getNotifyUrl(const std::string& token, const std::string& key, unsigned long long device_id,
                         const std::string& host, bool use_header, bool scope_introspect);
