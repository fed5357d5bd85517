/*
 * Picks the first backup-server address that answers by running an installed connection hook on
 * one thread per address, group after group. testConnectionByPriority turns the address object
 * into ordered groups for testConnection, which joins each group's threads before starting the
 * next. All attempts share the caller's result string and a mutex local to testConnection: the
 * first success writes its address and later attempts return early. Hooks are copied out under
 * their own lock, so replacing one never waits on a running attempt; getNotifyUrl uses the token
 * hook the same way.
 */
#include "connection-test/connection-test.h"

#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "protocol/notify/notify.h"
#include "log/log.h"
#include "utils/jwt/jwt.h"

namespace {

const int kNotifyPort = 7222;

// The mutex guards only copying the functions in and out; the calls themselves run on the copies
// outside it.
struct Hooks {
  std::mutex lock;
  ConnectionTest::TryConnectFunction tryConnect;
  ConnectionTest::CreateAuthTokenFunction createAuthToken;
};

// A function-local static, built on first use without a race between threads.
Hooks& hooks() {
  static Hooks instance;
  return instance;
}

ConnectionTest::TryConnectFunction currentTryConnect() {
  std::lock_guard<std::mutex> guard(hooks().lock);
  return hooks().tryConnect;
}

ConnectionTest::CreateAuthTokenFunction currentCreateAuthToken() {
  std::lock_guard<std::mutex> guard(hooks().lock);
  return hooks().createAuthToken;
}

// An array member gives one group (empty when the array is); any other kind none.
void appendArrayGroup(const Json::Value& addresses, const std::string& key,
                      std::vector<std::vector<std::string>>& groups) {
  // Example: {"prefer_ips": ["a","b"]} adds the group {"a","b"}; asString throws Json::Exception
  // for an entry it cannot convert, which testConnectionByPriority catches.
  if (!addresses.isMember(key) || !addresses[key].isArray()) return;
  std::vector<std::string> group;
  for (const Json::Value& address : addresses[key]) group.push_back(address.asString());
  groups.push_back(std::move(group));
}

// A member that is not empty (any text, even the empty one) gives a group of one.
void appendSingleGroup(const Json::Value& addresses, const std::string& key,
                       std::vector<std::vector<std::string>>& groups) {
  // Null and an empty array or object give nothing; a non-empty array or object makes asString
  // throw Json::Exception.
  if (!addresses.isMember(key) || addresses[key].empty()) return;
  groups.push_back({addresses[key].asString()});
}

// Joins every thread it holds, whichever way the group's loop is left, so that no
// joinable thread is ever destroyed.
class GroupThreads {
 public:
  GroupThreads() = default;
  GroupThreads(const GroupThreads&) = delete;
  GroupThreads& operator=(const GroupThreads&) = delete;
  ~GroupThreads() { joinAll(); }

  void add(std::thread thread) { threads_.push_back(std::move(thread)); }
  void joinAll() {
    for (std::thread& t : threads_)
      if (t.joinable()) t.join();
    threads_.clear();
  }

 private:
  std::vector<std::thread> threads_;
};

}  // namespace

namespace ConnectionTest {

void setTryConnect(TryConnectFunction tryConnect) {
  std::lock_guard<std::mutex> guard(hooks().lock);
  hooks().tryConnect = std::move(tryConnect);
}

void setCreateAuthToken(CreateAuthTokenFunction createAuthToken) {
  std::lock_guard<std::mutex> guard(hooks().lock);
  hooks().createAuthToken = std::move(createAuthToken);
}

}  // namespace ConnectionTest

void testConnectionByPriority(const Json::Value& addresses, const std::string& pinned_key, std::string& result,
                              Json::Value proxy_info) {
  std::vector<std::vector<std::string>> groups;
  // A null value passes this check and yields no groups, so nothing is tried.
  if (!addresses.isNull() && !addresses.isObject()) {
    LOG_ERROR("default_component", "invalid address list: not an object");
    return;
  }
  try {
    // The call order sets the priority: preferred, data, out-of-band, then host name.
    appendArrayGroup(addresses, Utils::JWT::KeyPreferIPs, groups);
    appendArrayGroup(addresses, Utils::JWT::KeyDataIPS, groups);
    appendSingleGroup(addresses, Utils::JWT::KeyOOBIP, groups);
    appendSingleGroup(addresses, Utils::JWT::KeyHostName, groups);
  } catch (const Json::Exception& e) {
    // An entry that is no text: nothing is tried, as with an address object
    // that names no address at all.
    LOG_ERROR("default_component", "invalid address list: %s", e.what());
    return;
  }
  testConnection(groups, pinned_key, result, proxy_info);
}

void testConnection(const std::vector<std::vector<std::string>>& groups, const std::string& pinned_key,
                    std::string& result, const Json::Value& proxy_info) {
  if (!result.empty()) return;
  // Every thread is joined before this function returns, so the references to this mutex handed to
  // the threads stay valid.
  std::mutex mutex;
  // A later group starts only after the whole group is joined, even when one address already
  // answered; its attempts then end at the early check in doTryConnection.
  for (const std::vector<std::string>& group : groups) {
    GroupThreads threads;
    for (const std::string& address : group) {
      try {
        // std::ref and std::cref keep std::thread from copying the shared mutex, result and
        // settings; the address itself is copied into the thread.
        threads.add(std::thread(doTryConnection, address, std::cref(pinned_key), std::ref(mutex),
                                std::ref(result), std::cref(proxy_info)));
      } catch (const std::system_error& e) {
        // Out of threads: the address is still tried, only not in parallel.
        LOG_WARN("default_component", "cannot start connection thread: %s", e.what());
        // Runs synchronously on this thread, so the group takes longer but no address is skipped.
        doTryConnection(address, pinned_key, mutex, result, proxy_info);
      }
    }
    threads.joinAll();
  }
}

void doTryConnection(std::string address, const std::string& pinned_key, std::mutex& mutex, std::string& result,
                     const Json::Value& proxy_info) {
  {
    // Checked before trying, so an attempt that starts after another address won costs no
    // connection.
    std::lock_guard<std::mutex> guard(mutex);
    if (!result.empty()) return;
  }
  bool answered = false;
  try {
    // Copied out once, so a concurrent setTryConnect does not change this attempt.
    ConnectionTest::TryConnectFunction tryConnect = currentTryConnect();
    // A missing hook takes the same path as a throwing one: logged, and no result written.
    if (!tryConnect) throw std::runtime_error("no connection test installed");
    answered = tryConnect(address, pinned_key, proxy_info);
  } catch (const std::exception& e) {
    // An escaping exception would end the process from this thread.
    LOG_ERROR("default_component", "tryConnect failed: %s", e.what());
    return;
  } catch (...) {
    LOG_ERROR("default_component", "tryConnect failed: %s", "unknown exception");
    return;
  }
  if (!answered) return;
  // Checked again under the lock: if A and B both answer, whichever takes the lock first writes
  // its address and the other leaves result untouched.
  std::lock_guard<std::mutex> guard(mutex);
  if (result.empty()) result = address;
}

std::string getNotifyHost(const std::string& host) { return host; }

std::string getNotifyUrl(const std::string& token, const std::string& key, unsigned long long device_id,
                         const std::string& host, bool use_header, bool scope_introspect) {
  ConnectionTest::CreateAuthTokenFunction createAuthToken = currentCreateAuthToken();
  if (!createAuthToken) {
    LOG_ERROR("default_component", "cannot build notification url: no token builder installed");
    return std::string();
  }
  std::string authToken;
  try {
    authToken = createAuthToken(token, key, device_id, host, use_header, scope_introspect);
  } catch (const std::exception& e) {
    LOG_ERROR("default_component", "cannot build notification url: %s", e.what());
    return std::string();
  }
  // An empty token from the builder yields a URL without the user part.
  return Notify::CreateUrl(host, kNotifyPort, authToken);
}
