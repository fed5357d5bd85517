/*
 * Fills the wizard's records from the service's JSON replies; each setter touches only its own
 * record, and getRestoreDeviceUuid combines the device and version records to pick the uuid the
 * restore names.
 */
#include "data-model/wizard-data-model.h"

#include "model-json/model-json.h"

using WizardJson::has;
using WizardJson::memberOf;

// For example a main_account_id of "123abc" gives 123, and a missing key gives 0.
void WizardDataModel::setUserInfo(const Json::Value& reply) {
  userInfo_.user_name = QString::fromStdString(WizardJson::textOf(reply, "user_name"));
  userInfo_.email = QString::fromStdString(WizardJson::textOf(reply, "email"));
  // The service sends the account id as text ("0").
  userInfo_.main_account_id = WizardJson::leadingDecimal(WizardJson::textOf(reply, "main_account_id"));
}

void WizardDataModel::setDeviceAuthInfo(const Json::Value& reply) {
  deviceAuthInfo_.device_name = QString::fromStdString(WizardJson::textOf(reply, "device_name"));
  deviceAuthInfo_.redirect_to = QString::fromStdString(WizardJson::textOf(reply, "redirect_to"));
}

void WizardDataModel::setDeviceInfo(const Json::Value& record) {
  if (has(record, "device_id")) deviceInfo_.device_id = WizardJson::uint64Of(record, "device_id");
  // The id is taken only when the record also carries "spec", so a record without it keeps the
  // earlier id.
  if (has(record, "id") && has(record, "spec")) deviceInfo_.id = WizardJson::textOf(record, "id");
  const Json::Value& spec = memberOf(record, "spec");
  // The spec's workloadUid wins; device_uuid is the fallback, and with neither the earlier uid
  // stays.
  if (has(spec, "workloadUid")) {
    deviceInfo_.workload_uid = WizardJson::textOf(spec, "workloadUid");
  } else if (has(record, "device_uuid")) {
    deviceInfo_.workload_uid = WizardJson::textOf(record, "device_uuid");
  }
  const Json::Value& serverType = memberOf(memberOf(record, "backupServerInfo"), "type");
  // is_nas changes only when the type is a text; only the exact text "NAS" sets it, and any other
  // text clears it.
  if (serverType.isString()) deviceInfo_.is_nas = serverType.asString() == "NAS";
  if (has(record, "namespace")) deviceInfo_.device_namespace = WizardJson::textOf(record, "namespace");
  if (has(record, "device_name")) deviceInfo_.device_name = WizardJson::textOf(record, "device_name");
  const Json::Value& status = memberOf(record, "status");
  // Read last so the host name overrides a device_name set just above.
  if (has(status, "hostName")) deviceInfo_.device_name = WizardJson::textOf(status, "hostName");
}

void WizardDataModel::setVersionInfo(const Json::Value& record) {
  versionInfo_.version_uuid = WizardJson::textOf(record, "version_uuid");
  versionInfo_.status = WizardJson::intOf(record, "status");
  versionInfo_.time_start = WizardJson::int64Of(record, "time_start");
  versionInfo_.time_end = WizardJson::int64Of(record, "time_end");
  versionInfo_.locked = WizardJson::boolOf(record, "locked");
  versionInfo_.os_name = WizardJson::textOf(record, "os_name");
  versionInfo_.is_dnw = WizardJson::boolOf(record, "is_dnw");
  versionInfo_.data_uuid = WizardJson::textOf(record, "data_uuid");
  versionInfo_.image_prefix = WizardJson::textOf(record, "image_prefix");
  if (has(record, "config_device_uuid")) {
    versionInfo_.config_device_uuid = WizardJson::textOf(record, "config_device_uuid");
  }
}

void WizardDataModel::setVersionDestinations(const Json::Value& list) {
  // Cleared first, so a non-array list, or one where no element has "versionUids", leaves no
  // destinations.
  destinations_.clear();
  if (!list.isArray()) return;
  for (const Json::Value& element : list) {
    if (!has(element, "versionUids")) continue;
    Json::Value copy = element;
    for (const Json::Value& uid : element["versionUids"]) {
      // Each string uid overwrites the previous one, so ["a", 5, "b"] gives "b"; with no string
      // uid the element's own versionUuid, if it had one, stays in the copy.
      if (uid.isString()) copy["versionUuid"] = uid;
    }
    Recovery::VersionDestinationInfo destination;
    destination.fromJson(copy);
    destinations_.push_back(std::move(destination));
  }
}

void WizardDataModel::setBackupServers(const Json::Value& servers) { backupServers_ = servers; }

void WizardDataModel::setDestinationChoosed(const Json::Value& destination) {
  destinationChoosed_.fromJson(destination);
}

std::string WizardDataModel::getRestoreDeviceUuid() const {
  // is_nas comes from the server type read in setDeviceInfo, so the answer depends on both
  // setDeviceInfo and setVersionInfo having run.
  return deviceInfo_.is_nas ? deviceInfo_.workload_uid : versionInfo_.config_device_uuid;
}
