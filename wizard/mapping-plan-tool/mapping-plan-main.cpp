// corvessa-mapping-plan <local layout JSON> <version JSON>
//
// The local layout is a "get_volume_info" answer. The version is a backup
// version record holding "device_spec"; a bare "device_spec" object or a bare
// disk layout is taken too. Prints the automatic plan (the "mapping_info"
// JSON, entries sorted by uuid) on stdout and the plan's checks on stderr.
// Exit status: 0 printed, 2 bad arguments or input.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "disk-mapping/disk-manager.h"
#include "disk-mapping/disk-mapping-manager.h"
#include "disk-mapping/plan-json.h"
#include "json/json-utils.h"

namespace {

bool readJson(const std::string& path, Json::Value& value) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << path << "\n";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string errors;
  if (!JsonUtils::FromString(text.str(), &value, &errors) || !value.isObject()) {
    std::cerr << path << " is not a JSON object " << errors << "\n";
    return false;
  }
  return true;
}

// The version record that DiskManager::initRemote reads.
Json::Value asVersion(const Json::Value& input) {
  if (input.isMember("device_spec")) return input;
  Json::Value version;
  if (input.isMember("disk_layout")) {
    version["device_spec"] = input;
  } else {
    version["device_spec"]["disk_layout"] = input;
  }
  return version;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " <local layout JSON> <version JSON>\n";
    return 2;
  }
  Json::Value local;
  Json::Value input;
  if (!readJson(argv[1], local) || !readJson(argv[2], input)) return 2;
  const Json::Value version = asVersion(input);

  // The same steps the version page takes when a version is chosen.
  Recovery::DiskManager layouts;
  layouts.initLocal(local);
  layouts.initRemote(version);
  if (layouts.remoteDiskLayout().arch == 0) {
    const Json::Value& spec = version["device_spec"];
    if (spec.isObject() && spec["os_name"].isString()) {
      layouts.parseOsName(spec["os_name"].asString(), true);
    } else if (version["config_os_version"].isString()) {
      layouts.parseOsName(version["config_os_version"].asString(), false);
    }
  }
  Recovery::DiskMappingManager plan;
  plan.initialize(layouts.localDiskLayout(), layouts.remoteDiskLayout());
  plan.autoMapping();

  std::cout << Recovery::sortedPlanJson(plan.getMappingInfo()).toStyledString();

  std::vector<Recovery::DiskMappingManager::Shortfall> shortfalls;
  if (!plan.isEnoughSpace(shortfalls)) {
    for (const auto& [disk, used, capacity] : shortfalls) {
      std::cerr << "not enough space: disk" << disk << " planned " << used << " of " << capacity << " bytes\n";
    }
  }
  if (!plan.isMappingValid()) std::cerr << "the plan restores nothing\n";
  switch (plan.isRestoreSystemValid()) {
    case 1:
      std::cerr << "system restore refused: Apple silicon backup on an Intel Mac\n";
      break;
    case 2:
      std::cerr << "system restore refused: backup of a newer macOS\n";
      break;
    default:
      break;
  }
  return 0;
}
