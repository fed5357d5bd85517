// Reading the macOS version text and naming the distribution.
#pragma once

#include <string>

// What a major version is before parseVerison has found one.
constexpr int kUnknownMajor = -1;

// Takes the major number of a version text such as "14.2.1": the text is cut
// into tokens at every ".", blank and "-" (runs of separators give no empty
// token), and the major is the decimal number at the start of the first token
// (an optional sign, then digits; what follows is ignored). Returns 0 with
// *major set; 0 with *major untouched when there is no token; -1 (logged,
// *major untouched) when the first token does not start with a number or the
// number does not fit an int32. Thread-safe.
int parseVerison(const std::string& version, int* major);

// "macOS 10" for the product "Mac OS X" with major 10; "macOS 11" to
// "macOS 15" for the product "macOS" with those majors; "macOS" otherwise
// (kUnknownMajor included). Names are compared exactly. Thread-safe.
std::string mapOsDistro(const std::string& productName, int major);
