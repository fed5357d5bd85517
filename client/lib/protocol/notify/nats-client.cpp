/*
 * Wraps one NATS options object and one connection built from it. The constructor sets
 * reconnection limits and the URL on the options, SetDisconnectHandler registers a static
 * trampoline on those same options, and Connect opens the connection from them. The destructor
 * releases the connection before the options it was made from.
 */
#include "protocol/notify/nats-client.h"

#include <nats/nats.h>

#include <stdexcept>

namespace Notify {

namespace {
const int kMaxReconnect = 180;
const int64_t kReconnectWaitMs = 1000;
}  // namespace

NatsClient::NatsClient(const std::string& url, bool reconnect) : url_(url) {
  natsStatus status = natsOptions_Create(&options_);
  if (status != NATS_OK) throw std::runtime_error(std::string("Fail to create nats options: ") + natsStatus_GetText(status));
  natsOptions_SetAllowReconnect(options_, reconnect);
  if (reconnect) {
    natsOptions_SetMaxReconnect(options_, kMaxReconnect);
    natsOptions_SetReconnectWait(options_, kReconnectWaitMs);
  }
  status = natsOptions_SetURL(options_, url_.c_str());
  if (status != NATS_OK) {
    // A constructor that throws never reaches the destructor, so the options are released here.
    natsOptions_Destroy(options_);
    options_ = nullptr;
    throw std::runtime_error(std::string("Fail to set nats url: ") + natsStatus_GetText(status));
  }
}

NatsClient::~NatsClient() {
  if (connection_) natsConnection_Destroy(connection_);
  if (options_) natsOptions_Destroy(options_);
}

int NatsClient::Connect() {
  if (natsConnection_Connect(&connection_, options_) != NATS_OK) {
    // Reset so the destructor does not destroy a connection that was never opened.
    connection_ = nullptr;
    throw std::runtime_error(nats_GetLastError(nullptr));
  }
  return 0;
}

void NatsClient::SetDisconnectHandler(std::function<void()> handler) {
  disconnectHandler_ = std::move(handler);
  // `this` is the closure handed back to onDisconnected, so the client must outlive the
  // connection.
  natsOptions_SetDisconnectedCB(options_, &NatsClient::onDisconnected, this);
}

void NatsClient::onDisconnected(__natsConnection*, void* closure) {
  // The copy is what gets called, so a handler that itself calls SetDisconnectHandler does not
  // destroy the function it is running.
  std::function<void()> handler = static_cast<NatsClient*>(closure)->disconnectHandler_;
  if (handler) handler();
}

}  // namespace Notify
