// A connection to the notification service over NATS.
#pragma once

#include <functional>
#include <string>

struct __natsConnection;
struct __natsOptions;

namespace Notify {

// Owns its options and connection (released in that order's reverse when it
// is destroyed). Failures throw std::runtime_error with the NATS library's
// text. One owner; not shared between threads.
class NatsClient {
 public:
  // Options with `url`; with `reconnect`, at most 180 reconnections 1000 ms
  // apart. Throws "Fail to create nats options: ..." or "Fail to set nats
  // url: ...".
  NatsClient(const std::string& url, bool reconnect);
  virtual ~NatsClient();
  NatsClient(const NatsClient&) = delete;
  NatsClient& operator=(const NatsClient&) = delete;

  // Opens the connection; 0. Throws the library's last error text.
  virtual int Connect();
  // Called (on a library thread) whenever the connection is lost; set before
  // Connect.
  virtual void SetDisconnectHandler(std::function<void()> handler);

 protected:
  __natsConnection* connection_ = nullptr;
  __natsOptions* options_ = nullptr;
  std::string url_;

 private:
  static void onDisconnected(__natsConnection*, void* closure);
  std::function<void()> disconnectHandler_;
};

}  // namespace Notify
