// A store kept as one JSON object of string members in one file ("kv", "cre").
#pragma once

#include <json/json.h>

#include <string>

#include "cache/store.h"

namespace Cache {

// The file is read once by setPath and rewritten whole on every set. A rewrite
// goes to "<path>.tmp" in the same folder (through the descriptor of an exclusive
// open that never follows a link), is flushed to disk, then renamed over the file, so a crash at any moment leaves either the old or the new file whole.
// The file is mode 0600. REQUIRES: external synchronisation (its owning service
// serialises it). Not copyable.
class FileStore : public IStore {
 public:
  // An empty store with no file yet.
  FileStore();
  ~FileStore() override = default;
  FileStore(const FileStore&) = delete;
  FileStore& operator=(const FileStore&) = delete;

  // Remembers `path` and loads the file. A missing or unreadable file, a text that
  // is not JSON or a document that is not an object is logged ("load failed: %s")
  // and leaves the store as it was (empty for a new store); the first set then
  // writes the file afresh. Call once, before set and get.
  void setPath(const std::string& path);

  // Stores `value` under `key` and rewrites the file. 0 when the file on disk holds
  // the new entry; -1 (logged) when no path was set or the file could not be
  // replaced, in which case the store and the file both keep their earlier entries.
  int set(const std::string& key, const std::string& value) override;

  // 0 and the member's text when `key` is present; -1 and the empty text when it
  // is absent or holds an object or array.
  int get(const std::string& key, std::string& value) override;

 private:
  // Replaces the file with `document`; 0 or -1 (logged).
  int persist(const Json::Value& document);

  Json::Value document_;
  std::string path_;
};

}  // namespace Cache
