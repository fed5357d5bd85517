// The process-wide store of secrets: each value is enciphered before it reaches
// its string store and deciphered after it is read back.
//
// The service gives it a Base64BlowfishCipher over a Cache::FileStore on "cre";
// the wizard the same cipher over a Cache::MemoryStore. A credential is cleared
// by storing the empty text; keys are never removed.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "cache/store.h"

// Thread-safe: one mutex serialises initialize, set and get and is held across
// the cipher and the store, so neither needs a lock of its own. Not copyable.
class CredentialStoreService {
 public:
  // Turns stored secrets into their enciphered texts and back. Implementations
  // are used only under the service's lock.
  class ICipher {
   public:
    virtual ~ICipher() = default;
    // `out` = the enciphered form of `in`. 0 on success, negative on failure.
    virtual int encrypt(const std::string& in, std::string& out) = 0;
    // `out` = the deciphered form of `in`. 0 on success, negative on failure.
    virtual int decrypt(const std::string& in, std::string& out) = 0;
  };

  // The process-wide instance, built on first use; never null.
  static CredentialStoreService* getInstance();

  CredentialStoreService(const CredentialStoreService&) = delete;
  CredentialStoreService& operator=(const CredentialStoreService&) = delete;
  // Deletes the held store, then the held cipher.
  ~CredentialStoreService();

  // Takes ownership of both objects, deleting a pair held before; 0. When either
  // pointer is null: -1, nothing is taken over (the caller keeps both objects)
  // and the pair held before stays in use.
  int initialize(ICipher* cipher, Cache::IStore* store);

  // True once a cipher and a store are held.
  bool isInitialized() const;

  // Enciphers `value` and stores it under `key`. -1 before a successful
  // initialize, for an empty key, or when the cipher or the store fails; else 0.
  int set(const std::string& key, const std::string& value);

  // Reads the text stored under `key` and deciphers it into `value`; 0. -1 before
  // a successful initialize, for an empty key, for a key never stored (`value`
  // then untouched), or when the cipher fails.
  int get(const std::string& key, std::string& value);

 private:
  CredentialStoreService() = default;
  bool initializedLocked() const { return cipher_ && store_; }

  mutable std::mutex mutex_;
  // Declared before the store so that the store is destroyed first.
  std::unique_ptr<ICipher> cipher_;
  std::unique_ptr<Cache::IStore> store_;
};
