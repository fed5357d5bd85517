// The service's record of one virtual disk of the kernel extension.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "mac-utils/kext/cache-stat.h"

class MacCache;

// The media name of a new record: the local time as six digits HHMMSS.
std::string newName();

// `name` (six digits) when `taken` says it is free, else the next six-digit
// value after it (wrapping after 999999) that is free. Used so that two disks
// added within one second do not share a media name while both are present.
// Returns `name` unchanged when every value is taken or `name` is not six digits.
std::string uniqueMediaName(const std::string& name, const std::function<bool(const std::string&)>& taken);

// One virtual disk: the id the kernel extension assigned, its size, the media
// name it was registered under and the controller's remove mark. In the
// pass-through mode this service uses the record is bookkeeping only; the
// cache-backed mode adds a device folder, an image file and device caches.
//
// No lock: the controller creates, registers, marks and deletes records under
// its own mutex; id, size and media name do not change after registration, so
// other threads may read them without it. Not copyable.
class KextDevice {
 public:
  // Id -1, size 0, media name newName() (or the given one), not removed, not
  // pass-through, no caches.
  KextDevice();
  explicit KextDevice(std::string mediaName);
  // Requires a closed image file (asserts "m_file == nullptr"). Deletes no cache.
  ~KextDevice();
  KextDevice(const KextDevice&) = delete;
  KextDevice& operator=(const KextDevice&) = delete;

  // Enters pass-through mode with `size` bytes; always 0.
  int initialize(uint64_t size);
  bool isPassThrough() const { return m_pass_through; }

  void setDeviceId(int id) { m_device_id = id; }
  int getDeviceId() const { return m_device_id; }
  void setRemove(bool remove) { m_remove = remove; }
  bool isRemove() const { return m_remove; }
  uint64_t getSize() const { return m_size; }
  std::string getMediaName() const { return m_media_name; }
  const Stat& getStat() const { return m_stat; }

  // The statistics text logged by cacheStatDump: "Overall stat:" and the
  // record's Stat, then per cache 19 asterisks, its toString(), "-" and its
  // statistics.
  std::string cacheStatText() const;
  // Logs cacheStatText() as one INFO line.
  void cacheStatDump() const;

 private:
  bool m_remove = false;
  int m_device_id = -1;
  uint64_t m_size = 0;
  std::string m_media_name;
  bool m_pass_through = false;
  std::vector<MacCache*> m_caches;  // consulted in order; not owned
  Stat m_stat;
  std::string m_folder;
  FILE* m_file = nullptr;
};
