// Reading the test fixture files kept under tests/fixtures/.
#pragma once

#include <string>

// The absolute path of `relativePath` below tests/fixtures/ ("diskutil/list.plist").
std::string fixturePath(const std::string& relativePath);

// The whole content of that fixture; reports a failure (ADD_FAILURE) and
// returns the empty text when it cannot be read.
std::string readFixture(const std::string& relativePath);
