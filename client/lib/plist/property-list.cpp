#include "plist/property-list.h"

PropertyList::PropertyList() = default;
PropertyList::PropertyList(const std::shared_ptr<const void>& owner, const void* node) : node_(node), owner_(owner) {}
int PropertyList::load(const std::string&) { return -1; }
PropertyList PropertyList::operator[](const std::string&) const { return PropertyList(); }
PropertyList PropertyList::operator[](unsigned long) const { return PropertyList(); }
unsigned long PropertyList::getSize() const { return 0; }
bool PropertyList::hasKey(const std::string&) const { return false; }
std::string PropertyList::asString() const { return std::string(); }
bool PropertyList::asBool() const { return false; }
unsigned long long PropertyList::asUInt64() const { return 0; }
long long PropertyList::asInt64() const { return 0; }
int PropertyList::asInt32() const { return static_cast<int>(asInt64()); }
