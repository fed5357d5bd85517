/*
 * Wraps libplist nodes as PropertyList values: load parses text into a root whose shared owner
 * frees the tree, lookups hand out child nodes that share that owner, and each reader checks a
 * node's type before extracting its value, falling back to empty text, false or 0.
 */
#include "plist/property-list.h"

#include <plist/plist.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// libplist's getters take a non-const plist_t; every use here only reads the node.
plist_t asNode(const void* node) { return const_cast<plist_t>(node); }

// A null node fails every type test, which is what makes empty nodes read as empty, false, 0 and
// childless.
bool isType(const void* node, plist_type type) { return node && plist_get_node_type(asNode(node)) == type; }

// A real number as a signed 64-bit integer: truncated toward zero, clamped to
// the range, NaN as 0.
long long realToInt64(double value) {
  if (std::isnan(value)) return 0;
  // 9223372036854775807.0 rounds to 2^63 as a double, so any value at or above it would overflow
  // the cast; -2^63 is exact, so the lower bound needs no such care.
  if (value >= 9223372036854775807.0) return std::numeric_limits<long long>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<long long>::min();
  return static_cast<long long>(value);
}

}  // namespace

PropertyList::PropertyList() = default;

PropertyList::PropertyList(const std::shared_ptr<const void>& owner, const void* node) : node_(node), owner_(owner) {}

int PropertyList::load(const std::string& text) {
  // Empty text is rejected, as is text whose length does not fit the 32-bit length libplist takes.
  if (text.empty() || text.size() > std::numeric_limits<uint32_t>::max()) return -1;
  plist_t root = nullptr;
  // Recognises the binary form by its magic and parses anything else as XML.
  plist_from_memory(text.data(), static_cast<uint32_t>(text.size()), &root);
  // A failed parse leaves root null; owner_ and node_ are untouched then, so the object keeps any
  // document it already held.
  if (!root) return -1;
  // The deleter frees the whole tree once the last node sharing this owner is gone; an earlier
  // document held here is released now unless other nodes still share it.
  owner_ = std::shared_ptr<const void>(root, [](const void* p) { plist_free(asNode(p)); });
  node_ = root;
  return 0;
}

PropertyList PropertyList::operator[](const std::string& key) const {
  if (!isType(node_, PLIST_DICT)) return PropertyList();
  plist_t child = plist_dict_get_item(asNode(node_), key.c_str());
  if (!child) return PropertyList();
  return PropertyList(owner_, child);
}

PropertyList PropertyList::operator[](unsigned long index) const {
  if (!isType(node_, PLIST_ARRAY)) return PropertyList();
  // The index is checked against the array size before the item is fetched, so an index past the
  // end yields an empty node.
  if (index >= plist_array_get_size(asNode(node_))) return PropertyList();
  plist_t child = plist_array_get_item(asNode(node_), static_cast<uint32_t>(index));
  if (!child) return PropertyList();
  return PropertyList(owner_, child);
}

unsigned long PropertyList::getSize() const {
  if (!isType(node_, PLIST_ARRAY)) return 0;
  return plist_array_get_size(asNode(node_));
}

bool PropertyList::hasKey(const std::string& key) const {
  return isType(node_, PLIST_DICT) && plist_dict_get_item(asNode(node_), key.c_str()) != nullptr;
}

std::string PropertyList::asString() const {
  if (!isType(node_, PLIST_STRING)) return std::string();
  uint64_t length = 0;
  const char* text = plist_get_string_ptr(asNode(node_), &length);
  if (!text) return std::string();
  return std::string(text, static_cast<size_t>(length));
}

bool PropertyList::asBool() const {
  if (!isType(node_, PLIST_BOOLEAN)) return false;
  uint8_t value = 0;
  plist_get_bool_val(asNode(node_), &value);
  return value != 0;
}

// Reinterprets the signed value's bits, so a negative integer reads as a large unsigned one: -1
// becomes 18446744073709551615.
unsigned long long PropertyList::asUInt64() const { return static_cast<unsigned long long>(asInt64()); }

long long PropertyList::asInt64() const {
  if (isType(node_, PLIST_UINT)) {
    // Integers are kept as their 64 bits, negative ones included.
    uint64_t value = 0;
    plist_get_uint_val(asNode(node_), &value);
    return static_cast<long long>(value);
  }
  // A real number goes through realToInt64, so 2.9 reads as 2 and -2.9 as -2.
  if (isType(node_, PLIST_REAL)) {
    double value = 0;
    plist_get_real_val(asNode(node_), &value);
    return realToInt64(value);
  }
  return 0;
}

// Keeps only the low 32 bits: 0x100000005 gives 5 and 0xFFFFFFFF gives -1.
int PropertyList::asInt32() const { return static_cast<int>(static_cast<uint32_t>(asInt64() & 0xffffffffULL)); }
