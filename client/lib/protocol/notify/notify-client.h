// A subscriber that waits for "notify" on a device's or a running task's
// subject.
#pragma once

#include <functional>
#include <string>

#include "protocol/notify/nats-client.h"
#include "protocol/notify/notify.h"

struct __natsSubscription;
struct __natsMsg;

namespace Notify {

// Releases its subscription before the connection. Failures throw
// std::runtime_error. One owner; not shared between threads.
class Client : public NatsClient {
 public:
  // No reconnection; the two flags change nothing.
  Client(const std::string& url, bool useHeader, bool scopeIntrospect);
  ~Client() override;

  // Trusts the CA certificates of the PEM file at `path`; before Connect.
  virtual void LoadCert(const char* path);
  // Subscribes to the role's subject (in place at the server on return);
  // `callback` runs (on a library thread)
  // once per message, whatever its body, and must not throw. Throws "The
  // client has already subscribed" when a subscription exists.
  virtual void SubscribeAsync(RoleAgent role, std::function<void()> callback);
  virtual void SubscribeAsync(RoleRecovery role, std::function<void()> callback);
  // Subscribes to the device's subject for WaitNotify, replacing an earlier
  // subscription.
  virtual void SubscribeSync(RoleAgent role);
  // Waits up to `timeoutMs` for the next message: true for "notify", false
  // when the time runs out; throws "Received invalid message data." for any
  // other body and the library's text for other failures.
  virtual bool WaitNotify(long long timeoutMs);

  const std::string& subject() const { return subject_; }

 private:
  void subscribe(const std::string& subject, std::function<void()> callback);
  static void onMessage(__natsConnection*, __natsSubscription*, __natsMsg* message, void* closure);
  void releaseSubscription();

  std::string subject_;
  __natsSubscription* subscription_ = nullptr;
  std::function<void()> callback_;
};

}  // namespace Notify
