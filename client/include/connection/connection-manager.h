// Reads the two stored connection records from the key/value service.
#pragma once

#include <mutex>

#include "connection/connection-info.h"
#include "connection/proxy-info.h"

// The process-wide reader of the entries "connection" and "proxy_info". It
// never writes them. Thread-safe: whole reads are serialised on the manager's
// mutex, inside which the key/value service takes its own (always this order).
class ConnectionManager {
 public:
  // The process-wide instance (function-local static, destroyed at exit).
  static ConnectionManager& getInstance();

  ConnectionManager(const ConnectionManager&) = delete;
  ConnectionManager& operator=(const ConnectionManager&) = delete;

  // Fills both records from the stored entries: 0 when both were read and the
  // connection entry is not empty; -1 (logged) when an entry cannot be read,
  // nothing parsed; -2 when the connection entry is empty, nothing parsed.
  // Records are only changed by the members the stored texts hold.
  int getConnectionInfo(ConnectionInfo& connection, ProxyInfo& proxy);

 private:
  ConnectionManager() = default;

  std::mutex mutex_;
};
