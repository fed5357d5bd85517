// The process-wide key/value service over one store (the service's "kv" file).
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "cache/store.h"

namespace Cache {

// Every operation takes the service's one mutex and holds it across the store's
// work (a file store's rewrite included), so any thread may call it. A key that
// is cleared is stored as the empty text; readers treat the empty text as absent.
class KVService {
 public:
  // The process-wide instance, created on first call with no store; lives until
  // the process ends and then deletes its store.
  static KVService* getInstance();

  KVService(const KVService&) = delete;
  KVService& operator=(const KVService&) = delete;

  // Takes ownership of `store`, deleting the one given before. Returns 0.
  int initialize(IStore* store);

  // The store's result; -1 without touching the store when no store was given or
  // `key` is empty.
  int set(const std::string& key, const std::string& value);
  // The store's result; -1 with `value` untouched when no store was given or `key`
  // is empty.
  int get(const std::string& key, std::string& value);

  // Keys in use.
  static inline const std::string KEY_RECOVERY_LAST_STATUS_REQUEST = "recovery_last_status";
  static inline const std::string KEY_RECOVERY_USER_INFO = "user_info";
  static inline const std::string KEY_PMX_RECOVERY_ACCOUNT = "account";
  static inline const std::string KEY_PMX_RECOVERY_ALLOW_UNTRUST = "allow_untrust";
  static inline const std::string KEY_PMX_CMS_ADDRESS = "cms_address";
  // The pin of the console certificate the user accepted, and of the one last
  // shown to the user for acceptance.
  static inline const std::string KEY_PMX_CMS_PUB_KEY = "cms_pub_key";
  static inline const std::string KEY_PMX_CMS_OFFERED_PUB_KEY = "cms_offered_pub_key";
  static inline const std::string KEY_ID = "id";
  static inline const std::string KEY_NATIVE_LOGIN = "native_login";
  static inline const std::string KEY_CONNECTION = "connection";
  static inline const std::string KEY_PROXY_INFO = "proxy_info";
  static inline const std::string KEY_PREFETCH_VOLUME_UUID = "prefetch_volume_uuid";
  // The volumes a restore created on the user's disks and has not removed yet.
  static inline const std::string KEY_RESTORE_CREATED_VOLUMES = "restore_created_volumes";
  static inline const std::string KEY_JWT_TOKEN = "jwt_token";
  static inline const std::string KEY_DP_PUB_KEY = "dp_pub_key";

  // Keys offered for other users of the store.
  static inline const std::string KEY_RECOVERY_MAIN_ACCOUNT_ID = "main_account_id";
  static inline const std::string KEY_RECOVERY_NIMBRA_SERVICE_URL = "NIMBRASERVICE_URL";
  static inline const std::string KEY_BACKED_UP = "backed_up";
  static inline const std::string KEY_MASS_DEPLOY = "mass_deploy";
  static inline const std::string KEY_SERVER_NEXT_BACKUP_TIME = "server_next_backup_time";
  static inline const std::string KEY_NEXT_BACKUP_TIME_OFFSET = "next_backup_time_offset";
  static inline const std::string KEY_CACHE_VOL_ID = "cache_volume_id";
  static inline const std::string KEY_CACHE_VOL_UUID = "cache_volume_uuid";
  static inline const std::string KEY_CACHE_VOL_MOUNT_PATH = "cache_volume_mount_path";
  static inline const std::string KEY_LAST_BOOT_TIME = "last_boot_time";
  static inline const std::string KEY_LAST_PANIC_TIMESTAMP = "last_panic_timestamp";
  static inline const std::string KEY_LAST_BACKUP_TIME = "last_backup_time";
  static inline const std::string KEY_LAST_BACKUP_STATUS = "last_backup_status";
  static inline const std::string KEY_BANDWIDTH = "bandwidth";
  static inline const std::string KEY_ABNORMALLY_EXIT_TIMES = "abnormally_exit_times";
  static inline const std::string KEY_TASK_NEXT_BACKUP_INFO = "task_next_backup_info";
  static inline const std::string KEY_DEVICE_UUID = "device_uuid";
  static inline const std::string KEY_DP_IP_LIST = "dp_ip_list";

 private:
  KVService() = default;

  std::mutex lock_;
  std::unique_ptr<IStore> store_;
};

}  // namespace Cache
