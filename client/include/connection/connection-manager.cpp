/*
 * Hands callers of the singleton the stored connection and proxy records. It reads both key/value
 * entries under the manager's lock and parses them only after both reads succeed.
 */
#include "connection/connection-manager.h"

#include <string>

#include "cache/kv-service.h"
#include "log/log.h"

ConnectionManager& ConnectionManager::getInstance() {
  static ConnectionManager instance;
  return instance;
}

int ConnectionManager::getConnectionInfo(ConnectionInfo& connection, ProxyInfo& proxy) {
  std::lock_guard<std::mutex> guard(mutex_);
  Cache::KVService* kv = Cache::KVService::getInstance();
  std::string connectionText;
  if (kv->get(Cache::KVService::KEY_CONNECTION, connectionText) != 0) {
    LOG_ERROR("default_component", "Failed to get connection info from kv service");
    return -1;
  }
  std::string proxyText;
  if (kv->get(Cache::KVService::KEY_PROXY_INFO, proxyText) != 0) {
    LOG_ERROR("default_component", "Failed to get proxy info from kv service");
    return -1;
  }
  // This check comes after both reads, so a failed proxy read yields -1 even when the connection
  // entry is empty.
  if (connectionText.empty()) return -2;
  connection.fromJsonStr(connectionText);
  proxy.fromJsonStr(proxyText);
  return 0;
}
