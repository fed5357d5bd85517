/*
 * Writes and reads the minimal on-disk kext bundle through libplist. Writing creates the folders,
 * then serializes a dictionary holding the identifier and package type "KEXT" to XML. Reading
 * parses Info.plist from memory and takes the identifier only when the root is a dictionary and
 * the value is a string.
 */
#include "sim-kext/kext-bundle.h"

#include <plist/plist.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace simkext {

int writeKextBundle(const std::string& path, const std::string& bundleId) {
  std::error_code error;
  // Creates `path` and "Contents" as needed; folders that already exist are not an error.
  std::filesystem::create_directories(std::filesystem::path(path) / "Contents", error);
  if (error) return -1;
  plist_t root = plist_new_dict();
  plist_dict_set_item(root, "CFBundleIdentifier", plist_new_string(bundleId.c_str()));
  plist_dict_set_item(root, "CFBundlePackageType", plist_new_string("KEXT"));
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(root, &xml, &length);
  plist_free(root);
  if (!xml) return -1;
  std::ofstream out(std::filesystem::path(path) / "Contents" / "Info.plist", std::ios::binary | std::ios::trunc);
  out.write(xml, length);
  plist_to_xml_free(xml);
  // good() is false when the file could not be opened as well as when the write failed.
  return out.good() ? 0 : -1;
}

std::string readKextBundleId(const std::string& path) {
  std::ifstream in(std::filesystem::path(path) / "Contents" / "Info.plist", std::ios::binary);
  if (!in) return "";
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  plist_t root = nullptr;
  plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
  if (!root) return "";
  std::string bundleId;
  // A root that is not a dictionary yields an empty identifier, the same as a missing file.
  plist_t item = plist_get_node_type(root) == PLIST_DICT ? plist_dict_get_item(root, "CFBundleIdentifier") : nullptr;
  if (item && plist_get_node_type(item) == PLIST_STRING) {
    char* text = nullptr;
    plist_get_string_val(item, &text);
    if (text) bundleId = text;
    std::free(text);
  }
  plist_free(root);
  return bundleId;
}

}  // namespace simkext
