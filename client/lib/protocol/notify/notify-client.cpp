/*
 * Adds to the NATS connection a single subscription on a role's subject. The subscription is
 * either asynchronous, with a callback on a library thread for each message, or synchronous,
 * polled by WaitNotify. Calls go Connect, then one of the Subscribe methods, then WaitNotify for
 * the synchronous kind. The asynchronous path reaches callback_ through the `this` closure given
 * to the library. The destructor drops the subscription before the base destroys the connection.
 */
#include "protocol/notify/notify-client.h"

#include <nats/nats.h>

#include <stdexcept>

namespace Notify {

Client::Client(const std::string& url, bool, bool) : NatsClient(url, false) {}

Client::~Client() {
  // The subscription goes before the connection the base releases.
  releaseSubscription();
}

void Client::releaseSubscription() {
  // Does nothing without a subscription, so the destructor and SubscribeSync can call it
  // unconditionally.
  if (!subscription_) return;
  natsSubscription_Destroy(subscription_);
  subscription_ = nullptr;
}

void Client::LoadCert(const char* path) {
  if (natsOptions_LoadCATrustedCertificates(options_, path) != NATS_OK)
    throw std::runtime_error(nats_GetLastError(nullptr));
}

void Client::SubscribeAsync(RoleAgent role, std::function<void()> callback) {
  subscribe(getSubject(role), std::move(callback));
}

void Client::SubscribeAsync(RoleRecovery role, std::function<void()> callback) {
  subscribe(getSubject(role), std::move(callback));
}

void Client::subscribe(const std::string& subject, std::function<void()> callback) {
  if (subscription_) throw std::runtime_error("The client has already subscribed");
  callback_ = std::move(callback);
  subject_ = subject;
  // `this` is the closure onMessage receives, so the client must outlive the subscription.
  if (natsConnection_Subscribe(&subscription_, connection_, subject_.c_str(), &Client::onMessage, this) != NATS_OK) {
    // Reset so releaseSubscription does not later destroy a handle that was never set.
    subscription_ = nullptr;
    throw std::runtime_error(nats_GetLastError(nullptr));
  }
  // The server knows the subscription before this returns: nothing published
  // afterwards is missed.
  if (natsConnection_Flush(connection_) != NATS_OK) throw std::runtime_error(nats_GetLastError(nullptr));
}

void Client::onMessage(__natsConnection*, __natsSubscription*, __natsMsg* message, void* closure) {
  std::function<void()> callback = static_cast<Client*>(closure)->callback_;
  if (callback) callback();
  // The library hands each message to its handler, so it is released here after the callback.
  natsMsg_Destroy(message);
}

void Client::SubscribeSync(RoleAgent role) {
  // Any earlier subscription is dropped first, including an asynchronous one made by
  // SubscribeAsync.
  releaseSubscription();
  subject_ = getSubject(role);
  if (natsConnection_SubscribeSync(&subscription_, connection_, subject_.c_str()) != NATS_OK) {
    subscription_ = nullptr;
    throw std::runtime_error(nats_GetLastError(nullptr));
  }
  if (natsConnection_Flush(connection_) != NATS_OK) throw std::runtime_error(nats_GetLastError(nullptr));
}

bool Client::WaitNotify(long long timeoutMs) {
  natsMsg* message = nullptr;
  const natsStatus status = natsSubscription_NextMsg(&message, subscription_, static_cast<int64_t>(timeoutMs));
  if (status == NATS_TIMEOUT) return false;
  if (status != NATS_OK) throw std::runtime_error(nats_GetLastError(nullptr));
  // The body is copied by length before the message is released, because the data pointer belongs
  // to the message.
  const std::string body(natsMsg_GetData(message), static_cast<size_t>(natsMsg_GetDataLength(message)));
  natsMsg_Destroy(message);
  // The message is already released, so an unexpected body throws without keeping it.
  if (body != NOTIFY_MSG) throw std::runtime_error("Received invalid message data.");
  return true;
}

}  // namespace Notify
