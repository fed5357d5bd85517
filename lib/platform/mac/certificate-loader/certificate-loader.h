// Exports the trusted certificates of the macOS keychains into a PEM bundle,
// the CA file against which the service's HTTPS calls verify servers.
#pragma once

#include <string>
#include <vector>

// Writes every certificate of the system root keychain, the system keychain,
// the login keychain of the user the service runs as and any added keychain,
// as PEM blocks, into one target file, through Apple's `security` tool.
// Holds no open file between calls. Not copyable; use from one thread.
class CertificateLoader {
 public:
  // A loader for the PEM file at `path`, with no additional keychains.
  explicit CertificateLoader(const std::string& path);
  ~CertificateLoader();

  CertificateLoader(const CertificateLoader&) = delete;
  CertificateLoader& operator=(const CertificateLoader&) = delete;

  // Appends a keychain path to export from as well, after the fixed ones.
  void addAdditional(const std::string& keychain);

  // Removes the old file and writes it anew from the keychains; blocks until
  // `security` has finished. Returns 0 when the file was written; -1 when the
  // command cannot be started or closed, was ended by a signal, or failed
  // without writing any certificate. A run that fails on one keychain (a user
  // without a login keychain) but exported the others still returns 0, with a
  // warning logged.
  int syncNow();

 private:
  std::string buildCommand() const;

  std::string path_;
  std::vector<std::string> additional_;
};
