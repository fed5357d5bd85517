// Stand-in for Apple's `security` tool: only "find-certificate -a -p".
//
// The keychains named on the command line do not exist on Linux; the system's
// CA bundle stands in for all of them, followed by the PEM file named by
// CORVESSA_TEST_CA when set. Test knobs:
//   CORVESSA_SECURITY_SYSTEM_BUNDLE=<file>  the PEM file that stands in for the
//                                           system's keychains (empty: none)
//   CORVESSA_SECURITY_FAIL=nothing          exports nothing, exits 44 (nothing found)
//   CORVESSA_SECURITY_FAIL=missing-keychain exports, then fails on a keychain, exit 50
//   CORVESSA_SECURITY_ARGS_LOG=<file>       appends the arguments, one per line, then "--"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kSystemBundle = "/etc/ssl/certs/ca-certificates.crt";

bool printFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  std::cout << text.str();
  return !text.str().empty();
}

void logArguments(int argc, char** argv) {
  const char* logPath = getenv("CORVESSA_SECURITY_ARGS_LOG");
  if (!logPath || !*logPath) return;
  std::ofstream log(logPath, std::ios::app);
  for (int i = 1; i < argc; ++i) log << argv[i] << "\n";
  log << "--\n";
}

int usage() {
  std::cerr << "usage: security find-certificate -a -p [keychain...]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  logArguments(argc, argv);
  if (argc < 2 || strcmp(argv[1], "find-certificate") != 0) return usage();
  std::vector<std::string> keychains;
  bool all = false;
  bool pem = false;
  for (int i = 2; i < argc; ++i) {
    if (strcmp(argv[i], "-a") == 0)
      all = true;
    else if (strcmp(argv[i], "-p") == 0)
      pem = true;
    else if (argv[i][0] == '-')
      return usage();
    else
      keychains.push_back(argv[i]);
  }
  if (!all || !pem) return usage();

  const char* fail = getenv("CORVESSA_SECURITY_FAIL");
  std::string failMode = fail ? fail : "";
  if (failMode == "nothing") {
    std::cerr << "security: SecKeychainSearchCopyNext: The specified item could not be found in the keychain.\n";
    return 44;
  }

  const char* systemBundle = getenv("CORVESSA_SECURITY_SYSTEM_BUNDLE");
  bool printed = systemBundle ? *systemBundle && printFile(systemBundle) : printFile(kSystemBundle);
  const char* testCa = getenv("CORVESSA_TEST_CA");
  if (testCa && *testCa) {
    if (!printFile(testCa)) {
      std::cerr << "security: cannot read " << testCa << "\n";
      return 1;
    }
    printed = true;
  }
  std::cout.flush();
  if (failMode == "missing-keychain") {
    std::cerr << "security: SecKeychainOpen " << (keychains.empty() ? "" : keychains.back())
              << ": The specified keychain could not be found.\n";
    return 50;
  }
  if (!printed) {
    std::cerr << "security: SecKeychainSearchCopyNext: The specified item could not be found in the keychain.\n";
    return 44;
  }
  return 0;
}
