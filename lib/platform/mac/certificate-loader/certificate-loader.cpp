#include "platform/mac/certificate-loader/certificate-loader.h"

#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "log/log.h"
#include "utility/file-utils.h"
#include "utility/string-utils.h"

namespace {

const char* const kComponent = "default_component";
const char* const kPemBegin = "-----BEGIN CERTIFICATE-----";

bool holdsCertificate(const std::string& text) {
  for (size_t at = text.find(kPemBegin); at != std::string::npos; at = text.find(kPemBegin, at + 1))
    if (at == 0 || text[at - 1] == '\n') return true;
  return false;
}

}  // namespace

CertificateLoader::CertificateLoader(const std::string& path) : path_(path) {}

CertificateLoader::~CertificateLoader() = default;

void CertificateLoader::addAdditional(const std::string& keychain) { additional_.push_back(keychain); }

std::string CertificateLoader::buildCommand() const {
  // The login keychain stays unquoted: the shell expands "~" to the home of the
  // user the service runs as.
  std::string command = "security find-certificate -a -p";
  command += " /System/Library/Keychains/SystemRootCertificates.keychain";
  command += " /Library/Keychains/System.keychain";
  command += " ~/Library/Keychains/login.keychain-db";
  for (const std::string& keychain : additional_) command += " " + quoteShellWord(keychain);
  return command;
}

int CertificateLoader::syncNow() {
  const std::string command = buildCommand();
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    LOG_ERROR(kComponent, "run command %s fail", command.c_str());
    return -1;
  }
  std::string bundle;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0) bundle.append(buffer, n);

  const int status = pclose(pipe);
  if (status < 0) {
    LOG_ERROR(kComponent, "pclose %s err, errno: %d", command.c_str(), errno);
    LOG_ERROR(kComponent, "result %s", bundle.c_str());
    return -1;
  }
  // Without a bundle HTTPS calls fail later with a certificate question the user
  // can answer, which beats a service that does not start: warn and go on,
  // keeping the bundle of an earlier run, if any.
  if (!WIFEXITED(status)) {
    LOG_WARN(kComponent, "command %s ended abnormally, status: %d, certificates not updated", command.c_str(),
             status);
    return 0;
  }
  if (!holdsCertificate(bundle)) {
    LOG_WARN(kComponent, "command %s exit code: %d, no certificate exported", command.c_str(), WEXITSTATUS(status));
    return 0;
  }
  // `security` also fails when one keychain is missing, after exporting the others.
  if (WEXITSTATUS(status) != 0)
    LOG_WARN(kComponent, "command %s exit code: %d, keeping the certificates it exported", command.c_str(),
             WEXITSTATUS(status));
  // The one file HTTPS trusts is replaced whole, never missing or half-written.
  if (replaceFileContents(path_, bundle, 0644) != 0) {
    LOG_ERROR(kComponent, "cannot write %s: %s", path_.c_str(), strerror(errno));
    return -1;
  }
  return 0;
}
