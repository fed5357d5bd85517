// What the wizard has learned during one run about the signed-in user, the
// chosen device, the chosen backup version and its destinations.
#pragma once

#include <json/json.h>

#include <string>
#include <vector>

#include "data-model/chosen-device-info.h"
#include "data-model/user-info.h"
#include "data-model/version-destination-info.h"

// The setters take the JSON records the service sent (as the pages pass them
// on); a missing key reads as an empty text, 0 or false, and so does a value of
// a kind that cannot be read as the member's type. Nothing fails, nothing is
// stored on disk. Not synchronised: only the controller thread uses it.
class WizardDataModel {
 public:
  WizardDataModel() = default;
  WizardDataModel(const WizardDataModel&) = delete;
  WizardDataModel& operator=(const WizardDataModel&) = delete;

  const Recovery::UserInfo& getUserInfo() const { return userInfo_; }
  const Recovery::DeviceAuthInfo& getDeviceAuthInfo() const { return deviceAuthInfo_; }
  const Recovery::DeviceInfo& getDeviceInfo() const { return deviceInfo_; }
  const Recovery::TaskVersionInfo& getVersionInfo() const { return versionInfo_; }
  const std::vector<Recovery::VersionDestinationInfo>& getVersionDestinations() const { return destinations_; }
  const Json::Value& getBackupServers() const { return backupServers_; }
  const Recovery::VersionDestinationInfo& getDestinationChoosed() const { return destinationChoosed_; }
  bool getBootFunction() const { return bootFunction_; }
  std::string getImagePrefix() const { return versionInfo_.image_prefix; }
  std::string getToken() const { return token_; }

  // A "get_user_info" or "pmx_login" reply: every member overwritten;
  // main_account_id is the leading decimal number of its text (0 when there
  // is none).
  void setUserInfo(const Json::Value& reply);
  // A "device_auth" reply: "device_name" and "redirect_to".
  void setDeviceAuthInfo(const Json::Value& reply);
  // A device record of the device list. Only the keys present change their
  // member; the host name in "status"."hostName" wins over "device_name".
  void setDeviceInfo(const Json::Value& record);
  // The version record prepared by the version page; every member
  // overwritten but config_device_uuid, which only a present key changes.
  void setVersionInfo(const Json::Value& record);
  // The version's "locations": one destination per element that has
  // "versionUids", with the last of those as its versionUuid; anything but an
  // array leaves the list empty.
  void setVersionDestinations(const Json::Value& list);
  // The "backup_servers" array as the service sent it.
  void setBackupServers(const Json::Value& servers);
  // The destination the user picked (a VersionDestinationInfo::toJson object).
  void setDestinationChoosed(const Json::Value& destination);
  void setBootFunction(bool on) { bootFunction_ = on; }
  void setToken(const std::string& token) { token_ = token; }

  // The device uuid the restore names: the chosen device's workload uid on an
  // appliance, else the chosen version's config_device_uuid.
  std::string getRestoreDeviceUuid() const;

 private:
  Recovery::UserInfo userInfo_;
  Recovery::DeviceAuthInfo deviceAuthInfo_;
  Recovery::DeviceInfo deviceInfo_;
  Recovery::TaskVersionInfo versionInfo_;
  std::vector<Recovery::VersionDestinationInfo> destinations_;
  Json::Value backupServers_;
  Recovery::VersionDestinationInfo destinationChoosed_;
  bool bootFunction_ = false;
  std::string token_;
};
