// The service's record of one virtual disk of the kernel extension.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "mac-utils/kext/cache-stat.h"

class MacCache;
class IntervalCache;
class SmallWriteCache;
class LRUCache;

// The first blocks kept by a new cache-backed disk: the single range of its
// first 10 MiB, appended to `ranges` (the size and the OS version do not matter).
void getDefaultIntervalCache(uint64_t size, int osMajor, std::vector<std::pair<uint64_t, uint64_t>>& ranges);
// The small-write cache's limit for a disk: the larger of 1 GiB and 0.5 % of it.
uint64_t getSmallWriteCacheLimit(uint64_t diskSize);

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
  // Requires a closed image file (asserts "m_file == nullptr"): a cache-backed
  // record is deinitialize()d first. Deletes no cache.
  ~KextDevice();
  KextDevice(const KextDevice&) = delete;
  KextDevice& operator=(const KextDevice&) = delete;

  // Enters pass-through mode with `size` bytes; always 0.
  int initialize(uint64_t size);
  bool isPassThrough() const { return m_pass_through; }

  // Cache-backed mode: a device folder holding "image" (the sparse image of
  // the whole disk) and the index and data files of the disk's caches. Every
  // operation below that consults the caches returns -1 in pass-through mode.
  //
  // Prepares a new or existing `folder` (created 0755 with its parents) and
  // opens or creates its image of `size` bytes. 0 or -1.
  int initialize(const std::string& folder, uint64_t size);
  // Reopens an existing folder: its image and the caches found in it. 0 or -1.
  int initializeCbt(const std::string& folder, uint64_t size);
  // Opens folder/image for update, or creates it `size` bytes long. 0 or -1.
  int openOrResumeImage();
  // Raw image I/O at the disk offset; nothing without an open image; failures
  // are logged only.
  void writeImage(uint64_t offset, uint64_t length, const char* data);
  void readImage(uint64_t offset, uint64_t length, char* buffer);
  // Builds the caches of a new folder: an interval cache of the first 10 MiB
  // seeded with the 4096-byte disk-start template "gpt_header" of the
  // application folder (refused unless its MD5 is the shipped one), then a
  // small-write cache. `osVersion` and `ranges` are not used. 0 or -1.
  int initializeCache(uint64_t size, const std::string& osVersion,
                      const std::vector<std::pair<uint64_t, uint64_t>>& ranges);
  // Reopens the caches whose files are all in the folder (interval, dynamic
  // interval, small-write, LRU, in that order). The first failure ends it with
  // -1; caches already opened stay.
  int resumeCache();
  // Offers a write, respectively an update, to every cache in order; -1 at the
  // first failure, else 0.
  int writeContent(uint64_t offset, uint64_t length, const char* data);
  int updateContent(uint64_t offset, uint64_t length, const char* data);
  // 1 when a cache served the read (up to `maxLength` bytes in `buffer`, their
  // count in `outLength`), 0 when none holds it, -1 on failure.
  int readContent(uint64_t offset, uint64_t length, uint64_t maxLength, uint64_t& outLength, char* buffer);
  // Reopens the image so that it holds every write, then checks every cache
  // against it. 0 or -1.
  int checkCache();
  // Logs the record's identity fields as one INFO line.
  void deviceStatDump() const;
  // Closes the image, then flushes (index written whole), closes and deletes
  // every cache, even after a failure; -1 when an index could not be written.
  int deinitialize();
  // The caches in the order reads consult them.
  const std::vector<MacCache*>& caches() const { return m_caches; }
  std::string getFolder() const { return m_folder; }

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
  std::vector<MacCache*> m_caches;  // consulted in order; owned through the typed pointers
  IntervalCache* m_interval_cache = nullptr;
  IntervalCache* m_dynamic_interval_cache = nullptr;
  SmallWriteCache* m_small_write_cache = nullptr;
  LRUCache* m_lru_cache = nullptr;
  Stat m_stat;
  std::string m_folder;
  FILE* m_file = nullptr;
};
