#include "platform/mac/certificate-loader/certificate-loader.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "log/log.h"
#include "quorvex/path.h"
#include "quorvex/process.h"
#include "utility/string-utils.h"

namespace {

const char* const kPemBegin = "-----BEGIN CERTIFICATE-----";

bool holdsCertificate(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line))
    if (line.compare(0, strlen(kPemBegin), kPemBegin) == 0) return true;
  return false;
}

}  // namespace

CertificateLoader::CertificateLoader(const std::string& path) : path_(path) {}

CertificateLoader::~CertificateLoader() = default;

void CertificateLoader::addAdditional(const std::string& keychain) { additional_.push_back(keychain); }

std::string CertificateLoader::buildCommand() const {
  // The login keychain stays unquoted: the shell expands "~" to the home of the
  // user the service runs as.
  std::string command = "security find-certificate -a -p ";
  command += "/System/Library/Keychains/SystemRootCertificates.keychain ";
  command += "/Library/Keychains/System.keychain ";
  command += "~/Library/Keychains/login.keychain-db ";
  for (const std::string& keychain : additional_) command += quoteShellWord(keychain) + " ";
  command += "> " + quoteShellWord(path_);
  return command;
}

int CertificateLoader::syncNow() {
  quorvex::Path target(path_);
  if (quorvex::os::access(target, F_OK) == 0 && quorvex::os::unlink(target) != 0)
    LOG_ERROR("default_component", "failed to remove old certs.pem");

  const std::string command = buildCommand();
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    LOG_ERROR("default_component", "run command %s fail", command.c_str());
    return -1;
  }
  std::string output;
  char buffer[1024];
  while (fgets(buffer, sizeof(buffer), pipe)) output += buffer;

  int status = pclose(pipe);
  if (status < 0) {
    LOG_ERROR("default_component", "pclose %s err, errno: %d", command.c_str(), errno);
    LOG_ERROR("default_component", "result %s", output.c_str());
    return -1;
  }
  if (!WIFEXITED(status)) {
    LOG_ERROR("default_component", "command %s ended abnormally, status: %d", command.c_str(), status);
    return -1;
  }
  if (WEXITSTATUS(status) != 0) {
    // `security` also fails when one keychain is missing, after exporting the
    // others; only a bundle without any certificate is useless.
    if (!holdsCertificate(path_)) {
      LOG_ERROR("default_component", "command %s failed, exit code: %d, no certificate exported", command.c_str(),
                WEXITSTATUS(status));
      return -1;
    }
    LOG_WARN("default_component", "command %s exit code: %d, keeping the certificates it exported",
             command.c_str(), WEXITSTATUS(status));
  }
  return 0;
}
