#include "log-vocabulary/log-vocabulary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ZadedOdidiz;

TEST(LogVocabulary, ExceptionMap) {
  struct Row {
    std::string name, key;
  } rows[] = {
      {"quorvex::exception::QuotaExceeded", "backup_fatal_error_2"},
      {"Nimbra::Agent::SnapshotFailed", "backup_fatal_error_3"},
      {"Nimbra::Agent::NoCustomeVolumeMatch", "backup_fatal_error_4"},
      {"Nimbra::Agent::KextInitFailed", "backup_fatal_error_5"},
      {"Nimbra::Agent::NoFullDiskAccess", "backup_fatal_error_6"},
      {"Nimbra::Agent::SecureTokenAccessFailed", "backup_fatal_error_7"},
      {"Nimbra::Agent::SnapshotNoEnoughSpace", "backup_fatal_error_8"},
      {"quorvex::exception::NoSpace", "backup_fatal_error_9"},
      {"quorvex::exception::server::AgentCapabilitiesNotSupported", "backup_fatal_error_10"},
      {"Nimbra::Agent::SnapshotNoFoundToRename", "backup_fatal_error_11"},
      {"Nimbra::Agent::VolumeOrFileCorrupt", "backup_fatal_error_12"},
      {"Nimbra::Agent::HfsNotMount", "backup_fatal_error_13"},
  };
  ASSERT_EQ(exception_map.size(), 12u);
  for (const Row& row : rows) {
    auto it = exception_map.find(row.name);
    ASSERT_NE(it, exception_map.end()) << row.name;
    EXPECT_EQ(it->second.key, row.key);
    EXPECT_EQ(it->second.category, "Backup");
    EXPECT_EQ(it->second.section, "pmx_device_backup");
    EXPECT_EQ(it->second.product, "Dunhollow Enterprise");
    EXPECT_EQ(it->second.language, "enu");
  }
}

TEST(LogVocabulary, LogMap) {
  struct Row {
    int type, level;
    std::string category, key, section;
  } rows[] = {
      {1101, 0, "Protection", "workload_backup_start", "pmx_logs"},
      {1102, 0, "Protection", "workload_backup_finish", "pmx_logs"},
      {1103, 0, "Protection", "workload_backup_cancel", "pmx_logs"},
      {1104, 2, "Protection", "workload_backup_fail", "pmx_logs"},
      {1108, 1, "Protection", "workload_backup_finish_partial", "pmx_logs"},
      {1146, 0, "Backup", "server_upgrade", "pmx_device_backup"},
      {1201, 0, "Restore", "agent_restore_start", "pmx_logs"},
      {1202, 0, "Restore", "agent_restore_cancel", "pmx_logs"},
      {1203, 0, "Restore", "agent_restore_finish", "pmx_logs"},
      {1204, 2, "Restore", "agent_restore_fail", "pmx_logs"},
      {1208, 1, "Restore", "agent_restore_finish_partial", "pmx_logs"},
      {5017, 0, "Protection", "machine_workload_archive", "pmx_device_backup"},
      {7104, 0, "Protection", "agent_update_complete", "pmx_logs"},
  };
  ASSERT_EQ(log_map.size(), 13u);
  for (const Row& row : rows) {
    auto it = log_map.find(static_cast<LogType>(row.type));
    ASSERT_NE(it, log_map.end()) << row.type;
    const LogInfo& entry = it->second;
    EXPECT_EQ(entry.level, row.level) << row.type;
    EXPECT_EQ(entry.module, "protection");
    EXPECT_EQ(entry.info.category, row.category) << row.type;
    EXPECT_EQ(entry.info.key, row.key) << row.type;
    EXPECT_EQ(entry.info.section, row.section) << row.type;
    EXPECT_EQ(entry.info.product, "Dunhollow Enterprise");
    EXPECT_EQ(entry.info.language, "enu");
  }
}

TEST(LogVocabulary, DetailLogMap) {
  struct Row {
    int type, level;
    std::string category, key;
  } rows[] = {
      {1000, 2, "Backup", "internal_error"},
      {1101, 0, "Backup", "task_start"},
      {1102, 0, "Backup", "task_finish"},
      {1103, 0, "Backup", "task_cancel"},
      {1104, 2, "Backup", "task_error"},
      {1108, 0, "Backup", "task_partial_success"},
      {1115, 0, "Backup", "task_start_by_event"},
      {1132, 0, "Backup", "task_paused_by_backup_window"},
      {1133, 0, "Backup", "task_resumed_by_backup_window"},
      {1145, 1, "Backup", "task_cancelled_by_backup_window"},
      {1146, 0, "Backup", "server_upgrade"},
      {1201, 0, "Restore", "restore_start"},
      {1202, 0, "Restore", "restore_cancel"},
      {1203, 0, "Restore", "restore_finish"},
      {1204, 2, "Restore", "restore_error"},
      {1703, 2, "Backup", "verification_vmm_no_cluster"},
      {1704, 2, "Backup", "verification_create_images_error"},
      {1705, 2, "Backup", "verification_create_video_error"},
      {1706, 0, "Backup", "verification_start"},
      {1707, 0, "Backup", "verification_success"},
      {1708, 0, "Backup", "verification_partial_success"},
      {1709, 2, "Backup", "verification_error"},
      {1710, 0, "Backup", "verification_cancel"},
      {1712, 2, "Backup", "verification_vmm_no_same_volume"},
      {1713, 2, "Backup", "verification_mount_test_error"},
      {1715, 2, "Backup", "verification_activate_codec_error"},
      {1716, 2, "Backup", "verification_vmm_no_volume"},
      {1717, 2, "Backup", "verification_use_default_video_card"},
      {1718, 2, "Backup", "verification_need_mount_storage"},
      {1719, 2, "Backup", "verification_not_support_os"},
      {1720, 2, "Backup", "verification_not_support_bios"},
      {1721, 2, "Backup", "verification_use_default_video_card_v2"},
      {1780, 2, "Backup", "verification_img_mount_test_failed"},
      {1781, 2, "Backup", "verification_img_mount_test_failed_linux"},
      {1782, 2, "Backup", "verification_img_mount_test_failed_mac"},
      {7001, 0, "Backup", "pc_collect_device_spec"},
      {7002, 0, "Backup", "pc_take_snapshot_start"},
      {7003, 0, "Backup", "pc_take_snapshot_finish"},
      {7004, 2, "Backup", "pc_take_snapshot_finish_error"},
      {7005, 0, "Backup", "pc_take_snapshot_set_start"},
      {7006, 0, "Backup", "pc_take_snapshot_set_finish"},
      {7007, 2, "Backup", "pc_take_snapshot_set_finish_error"},
      {7009, 0, "Backup", "pc_upload_device_spec_start"},
      {7010, 0, "Backup", "pc_upload_device_spec_finish"},
      {7011, 2, "Backup", "pc_upload_device_spec_finish_error"},
      {7012, 0, "Backup", "pc_upload_volume_start"},
      {7013, 0, "Backup", "pc_upload_volume_finish"},
      {7014, 2, "Backup", "pc_upload_volume_finish_error"},
      {7020, 2, "Backup", "pc_read_snapshot_error"},
      {7021, 2, "Backup", "pc_snapshot_not_found"},
      {7037, 1, "Backup", "pc_unsupported_file_system"},
      {7038, 2, "Backup", "pc_backup_access_denied"},
      {7040, 2, "Backup", "pc_backup_path_not_found"},
      {7042, 2, "Backup", "pc_snapshot_open_error"},
      {7043, 2, "Backup", "pc_backup_device_busy"},
      {7044, 0, "Backup", "pc_snapshot_skip_bad_cluster"},
      {7045, 0, "Backup", "pc_exec_pre_script"},
      {7046, 1, "Backup", "pc_exec_pre_script_ignore_failure"},
      {7047, 1, "Backup", "pc_exec_pre_script_error"},
      {7048, 1, "Backup", "pc_exec_pre_script_timeout"},
      {7049, 0, "Backup", "pc_exec_post_script"},
      {7050, 1, "Backup", "pc_exec_post_script_ignore_failure"},
      {7051, 1, "Backup", "pc_exec_post_script_error"},
      {7052, 1, "Backup", "pc_exec_post_script_timeout"},
      {7053, 1, "Backup", "pc_exec_script_client_can_not_access"},
      {7067, 2, "Backup", "pc_upload_script_output_file_error"},
      {7068, 1, "Backup", "pc_exclude_volume_removable"},
      {7069, 1, "Backup", "pc_exclude_volume_external"},
      {7070, 1, "Backup", "pc_exclude_volume_unsupported_bus"},
      {7071, 1, "Backup", "pc_exclude_volume_unsupported_device"},
      {7072, 1, "Backup", "pc_exclude_volume_unsupported_fs"},
      {7073, 1, "Backup", "pc_exclude_volume_unknown_fs"},
      {7074, 1, "Backup", "pc_exclude_volume_info_error"},
      {7075, 2, "Backup", "pc_shadow_not_found"},
      {7076, 2, "Backup", "windows_take_snapshot_finish_error"},
      {7077, 2, "Backup", "windows_read_snapshot_error"},
      {7078, 2, "Backup", "windows_snapshot_open_error"},
      {7079, 2, "Backup", "windows_backup_access_denied"},
      {7080, 2, "Backup", "windows_backup_sector_not_found"},
      {7081, 2, "Backup", "windows_backup_path_not_found"},
      {7082, 2, "Backup", "windows_backup_invalid_function"},
      {7083, 1, "Backup", "pc_snapshot_no_available_volume"},
      {7084, 1, "Backup", "pc_custom_vol_not_found"},
      {7085, 2, "Backup", "pc_backup_time_skew"},
      {7086, 2, "Backup", "pc_cancel_due_to_resume"},
      {7088, 1, "Backup", "pc_exclude_volume_unrecognize"},
      {7089, 2, "Backup", "pc_snapshot_need_full_access"},
      {7090, 2, "Backup", "pc_asr_failed"},
      {7091, 2, "Backup", "error_kext_in_use"},
      {7092, 2, "Backup", "pc_upload_need_kext_allow"},
      {7093, 1, "Backup", "pc_cache_not_found"},
      {7094, 0, "Backup", "pc_mac_snapshot_not_found"},
      {7096, 0, "Backup", "pc_take_snapshot_start_all"},
      {7097, 0, "Backup", "pc_take_snapshot_finish_all"},
      {7098, 2, "Backup", "pc_backup_hidden_auth_failed"},
      {7099, 2, "Backup", "pc_mac_encrypted_volume_cannot_be_mounted"},
      {7100, 2, "Backup", "pc_backup_need_full_disk_access"},
      {7102, 2, "Backup", "pc_volume_fsck_fail"},
      {7103, 2, "Backup", "pc_volume_inode_corrupt"},
      {7105, 1, "Backup", "pc_disk_info_error"},
      {7106, 2, "Backup", "pc_take_snapshot_no_space_error"},
      {7107, 2, "log_msg", "db_error_lib_error_code"},
      {7108, 1, "log_msg", "db_warning_lib_error_code"},
      {7109, 2, "log_msg", "db_error_no_permission_to_db"},
      {7110, 1, "log_msg", "db_warning_no_permission_to_db"},
      {7111, 2, "log_msg", "db_error_service_not_available"},
      {7112, 1, "log_msg", "db_warning_service_not_available"},
      {7113, 2, "log_msg", "db_error_invalid_user"},
      {7114, 1, "log_msg", "db_warning_invalid_user"},
      {7115, 2, "log_msg", "db_error_get_db_info_no_permission"},
      {7116, 1, "log_msg", "db_warning_get_db_info_no_permission"},
      {7117, 2, "log_msg", "db_error_vss_writer_fail"},
      {7118, 1, "log_msg", "db_warning_vss_writer_fail"},
      {7119, 2, "log_msg", "db_error_truncate_log_fail"},
      {7120, 1, "log_msg", "db_warning_truncate_log_fail"},
      {7121, 2, "log_msg", "db_error_delete_log_fail"},
      {7122, 1, "log_msg", "db_warning_delete_log_fail"},
      {7123, 0, "log_msg", "db_info_detect_db"},
      {7124, 2, "log_msg", "db_info_detelet_log_fail"},
      {7125, 0, "log_msg", "db_info_detelet_log_start"},
      {7126, 0, "log_msg", "db_info_detelet_log_succ"},
      {7127, 0, "log_msg", "db_info_not_detect_db"},
      {7128, 0, "log_msg", "db_info_start_db_backup"},
      {7129, 0, "log_msg", "db_info_truncate_log_start"},
      {7130, 0, "log_msg", "db_info_truncate_log_succ"},
      {7131, 0, "log_msg", "db_info_skip_simple_recovery_mode"},
      {7136, 2, "Backup", "pc_take_snapshot_finish_unknown_error"},
      {7137, 2, "Restore", "pc_restore_boot_grub_missing"},
      {7138, 2, "Restore", "pc_restore_handle_boot_error"},
      {7139, 2, "Restore", "pc_restore_no_efi_space"},
      {7140, 2, "Backup", "pc_mount_volume_error"},
      {7141, 0, "Backup", "pc_regular_full_backup"},
      {8001, 2, "Backup", "reason_no_space"},
      {8002, 2, "Backup", "reason_no_perm"},
      {8003, 2, "Backup", "reason_no_quota"},
      {8004, 1, "Backup", "reason_readonly_fs"},
      {8005, 2, "Backup", "reason_io_err"},
      {8006, 2, "Backup", "reason_data_corrupt"},
      {8015, 2, "Backup", "reason_memory_not_enough"},
      {8016, 2, "Backup", "reason_network_error"},
      {8017, 2, "Backup", "reason_no_address"},
      {8018, 1, "Backup", "reason_request_timeout"},
      {8020, 2, "Backup", "reason_agent_lack_capabilities"},
      {8022, 2, "Backup", "reason_ssl_certificate_expired"},
  };
  ASSERT_EQ(detail_log_map.size(), 144u);
  int perLevel[3] = {0, 0, 0};
  int logMsg = 0;
  for (const Row& row : rows) {
    auto it = detail_log_map.find(static_cast<LogType>(row.type));
    ASSERT_NE(it, detail_log_map.end()) << row.type;
    const LogInfo& entry = it->second;
    EXPECT_EQ(entry.level, row.level) << row.type;
    EXPECT_EQ(entry.module, "");
    EXPECT_EQ(entry.info.category, row.category) << row.type;
    EXPECT_EQ(entry.info.key, row.key) << row.type;
    EXPECT_EQ(entry.info.section, "pmx_device_backup");
    EXPECT_EQ(entry.info.product, "Dunhollow Enterprise");
    EXPECT_EQ(entry.info.language, "enu");
    ++perLevel[entry.level];
    if (entry.info.category == "log_msg") ++logMsg;
  }
  EXPECT_EQ(perLevel[LOG_LEVEL_INFO], 39);
  EXPECT_EQ(perLevel[LOG_LEVEL_WARNING], 31);
  EXPECT_EQ(perLevel[LOG_LEVEL_ERROR], 74);
  EXPECT_EQ(logMsg, 25);
}

TEST(LogVocabulary, NumbersTheRestoreReports) {
  struct Row {
    LogType type;
    int number;
    std::string key;
  } rows[] = {{RESTORE_FINISH, 1203, "restore_finish"},
              {RESTORE_CANCEL, 1202, "restore_cancel"},
              {ERROR_KEXT_IN_USE, 7091, "error_kext_in_use"},
              {INTERNAL_ERROR, 1000, "internal_error"}};
  for (const Row& row : rows) {
    EXPECT_EQ(static_cast<int>(row.type), row.number);
    const LogInfo& entry = detail_log_map.at(row.type);
    EXPECT_EQ(entry.info.key, row.key);
  }
  EXPECT_EQ(detail_log_map.at(INTERNAL_ERROR).level, LOG_LEVEL_ERROR);
  EXPECT_EQ(detail_log_map.at(ERROR_KEXT_IN_USE).level, LOG_LEVEL_ERROR);
  // One event may carry different keys in the two maps.
  EXPECT_EQ(log_map.at(TASK_START).info.key, "workload_backup_start");
  EXPECT_EQ(detail_log_map.at(TASK_START).info.key, "task_start");
}

TEST(LogVocabulary, EntryTypesKeepTheirFields) {
  StringInfo info("c", "k", "s", "p", "l");
  EXPECT_EQ(info.category, "c");
  EXPECT_EQ(info.key, "k");
  EXPECT_EQ(info.section, "s");
  EXPECT_EQ(info.product, "p");
  EXPECT_EQ(info.language, "l");
  LogInfo entry(LOG_LEVEL_WARNING, info, "m");
  LogInfo copy(entry);
  LogInfo moved(std::move(entry));
  EXPECT_EQ(copy.level, LOG_LEVEL_WARNING);
  EXPECT_EQ(moved.module, "m");
  EXPECT_EQ(moved.info.key, "k");
}

}  // namespace
