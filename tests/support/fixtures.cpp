/*
 * Builds fixture paths from the compile-time CORVESSA_FIXTURE_DIR and reads whole fixtures,
 * turning an unreadable file into a non-fatal test failure and empty text.
 */
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

std::string fixturePath(const std::string& relativePath) {
  return std::string(CORVESSA_FIXTURE_DIR) + "/" + relativePath;
}

std::string readFixture(const std::string& relativePath) {
  std::ifstream in(fixturePath(relativePath), std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot read fixture '" << fixturePath(relativePath) << "'";
    return std::string();
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
