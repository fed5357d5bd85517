/*
 * Implements the credential service: set enciphers and then stores, get reads and then deciphers,
 * each under one mutex and only after initialize has handed over both a cipher and a store.
 */
#include "credential/credential-store-service.h"

CredentialStoreService* CredentialStoreService::getInstance() {
  static CredentialStoreService instance;
  return &instance;
}

CredentialStoreService::~CredentialStoreService() {
  store_.reset();
  cipher_.reset();
}

int CredentialStoreService::initialize(ICipher* cipher, Cache::IStore* store) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (cipher == nullptr || store == nullptr) return -1;
  store_.reset(store);
  cipher_.reset(cipher);
  return 0;
}

bool CredentialStoreService::isInitialized() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return initializedLocked();
}

int CredentialStoreService::set(const std::string& key, const std::string& value) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (!initializedLocked() || key.empty()) return -1;
  std::string enciphered;
  // The store is written only after the cipher succeeds, so a cipher failure leaves the earlier
  // stored value in place.
  if (cipher_->encrypt(value, enciphered) < 0) return -1;
  if (store_->set(key, enciphered) < 0) return -1;
  return 0;
}

int CredentialStoreService::get(const std::string& key, std::string& value) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (!initializedLocked() || key.empty()) return -1;
  std::string stored;
  if (store_->get(key, stored) < 0) return -1;
  std::string plain;
  if (cipher_->decrypt(stored, plain) < 0) return -1;
  // Deciphered into a local and swapped in only on success, so a failed decrypt leaves `value` as
  // it was.
  value.swap(plain);
  return 0;
}
