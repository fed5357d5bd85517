/*
 * Holds a device spec, converts it to and from JSON, and saves or loads it as a styled JSON file;
 * load goes through fromJson, so the same defaults and kind rules apply to a file as to a reply.
 */
#include "disk-mapping/device-spec.h"

#include <fstream>
#include <sstream>

#include "json/json-utils.h"
#include "model-json/model-json.h"

using WizardJson::has;

DeviceSpec::Image::Image(const uint64_t& length, uint64_t usedLength, bool apfsOnly, uint64_t offset, uint64_t size,
                         const std::string& name)
    : image_name(name), length(length), used_length(usedLength), apfs_only(apfsOnly) {
  if (apfsOnly) {
    apfs_offset = offset;
    apfs_length = size;
  } else {
    hfs_offset = offset;
    hfs_length = size;
  }
}

void DeviceSpec::Image::clear() {
  // Assigning a fresh Image resets every member, so apfs_only is saved first and put back.
  const bool keep = apfs_only;
  *this = Image();
  apfs_only = keep;
}

void DeviceSpec::clear() {
  cpu_number = -1;
  memory_size = -1;
  snapshot_start_time = 0;
  hw_model.clear();
  images.clear();
  disk_layout.clear();
}

Json::Value DeviceSpec::toJson() const {
  Json::Value value(Json::objectValue);
  value["cpu_number"] = cpu_number;
  value["memory_size"] = memory_size;
  value["os_name"] = os_name;
  value["loaded_kext"] = loaded_kext;
  // Written as decimal text; fromJson reads it back with leadingDecimal, so "12345" gives 12345.
  value["snapshot_start_time"] = std::to_string(snapshot_start_time);
  value["hw_model"] = hw_model;
  value["disk_layout"] = disk_layout.toJson();
  Json::Value list(Json::arrayValue);
  for (const Image& image : images) {
    Json::Value item(Json::objectValue);
    item["image_name"] = image.image_name;
    // The UInt64 and Int64 wrappers pick the 64-bit JsonCpp constructors, so large sizes keep
    // their full range.
    item["length"] = Json::UInt64(image.length);
    item["used_length"] = Json::UInt64(image.used_length);
    item["apfs_only"] = image.apfs_only;
    item["apfs_offset"] = Json::UInt64(image.apfs_offset);
    item["apfs_length"] = Json::UInt64(image.apfs_length);
    item["hfs_offset"] = Json::UInt64(image.hfs_offset);
    item["hfs_length"] = Json::UInt64(image.hfs_length);
    item["previous_reference_count"] = Json::Int64(image.previous_reference_count);
    item["current_reference_count"] = Json::Int64(image.current_reference_count);
    list.append(item);
  }
  value["images"] = list;
  return value;
}

void DeviceSpec::fromJson(const Json::Value& value) {
  // Returns before clear(), so a null value or an empty object such as {} keeps every member as it
  // was.
  if (value.isNull() || value.empty()) return;
  clear();
  cpu_number = WizardJson::intOf(value, "cpu_number");
  memory_size = WizardJson::intOf(value, "memory_size");
  // loaded_kext is always overwritten, with an empty text when missing, while os_name below keeps
  // its old value when its key is absent, since clear() does not reset it.
  loaded_kext = WizardJson::textOf(value, "loaded_kext");
  snapshot_start_time = WizardJson::leadingDecimal(WizardJson::textOf(value, "snapshot_start_time"));
  hw_model = WizardJson::textOf(value, "hw_model");
  // A layout member of the wrong kind stops its reader; what was read stays.
  disk_layout.fromJson(WizardJson::memberOf(value, "disk_layout"));
  if (has(value, "os_name")) os_name = WizardJson::textOf(value, "os_name");
  const Json::Value& list = WizardJson::memberOf(value, "images");
  // A missing or non-array images member leaves the image list empty after clear().
  if (!list.isArray()) return;
  for (const Json::Value& item : list) {
    Image image;
    image.image_name = WizardJson::textOf(item, "image_name");
    image.length = WizardJson::uint64Of(item, "length");
    image.used_length = WizardJson::uint64Of(item, "used_length");
    image.hfs_offset = WizardJson::uint64Of(item, "hfs_offset");
    image.hfs_length = WizardJson::uint64Of(item, "hfs_length");
    // Without previous_reference_count both counts keep their defaults -1 and 0; with it, a
    // missing current_reference_count reads as 0.
    if (has(item, "previous_reference_count")) {
      image.previous_reference_count = WizardJson::int64Of(item, "previous_reference_count");
      image.current_reference_count = WizardJson::int64Of(item, "current_reference_count");
    }
    // Absent APFS keys leave apfs_only false and both APFS values 0.
    if (has(item, "apfs_only")) image.apfs_only = WizardJson::boolOf(item, "apfs_only");
    if (has(item, "apfs_offset")) image.apfs_offset = WizardJson::uint64Of(item, "apfs_offset");
    if (has(item, "apfs_length")) image.apfs_length = WizardJson::uint64Of(item, "apfs_length");
    images.push_back(image);
  }
}

int DeviceSpec::save(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return -1;
  out << toJson().toStyledString();
  // Closing flushes the buffer, so the state check after it also catches a failed write.
  out.close();
  return out ? 0 : -1;
}

int DeviceSpec::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  std::ostringstream text;
  text << in.rdbuf();
  // bad() reports a read error; a FromString failure below also returns before fromJson, so the
  // record stays unchanged.
  if (in.bad()) return -1;
  Json::Value value;
  if (!JsonUtils::FromString(text.str(), &value, nullptr)) return -1;
  fromJson(value);
  return 0;
}
