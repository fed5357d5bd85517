#include "mac-utils/disk-identifier/disk-identifier.h"

void parseIdentifier(const std::string&, int&, int&) {}
std::string getIdentifier(int, int) { return std::string(); }
std::string getDevicePath(int, int) { return std::string(); }
int getMacVersion(const std::string&) { return 0; }
void addVolumeRoles(const std::string&, int&) {}
int fillVolumeRoles(const PropertyList&) { return 0; }
bool isDiskIdentifierOrDevicePath(const std::string&) { return false; }
