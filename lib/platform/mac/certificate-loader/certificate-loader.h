// Exports the trusted certificates of the macOS keychains into a PEM bundle,
// the CA file against which the service's HTTPS calls verify servers.
#pragma once

#include <string>
#include <vector>

// Writes every certificate of the system root keychain, the system keychain,
// the login keychain of the user the service runs as and any added keychain,
// as PEM blocks, into one target file, through Apple's `security` tool
// (started through the shell, whose "~" names the user's home).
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

  // Runs `security` (blocking until it has finished) and replaces the file
  // with what it exported: written to path + ".tmp" in the same folder, then
  // renamed over the file, so the file is never missing or half-written and
  // never mixes two runs. A run that fails on one keychain (a user without a
  // login keychain) but exported the others writes those, with a warning. A
  // run that exports no certificate or is ended by a signal leaves the file as
  // it was and returns 0 with a warning: start-up goes on. -1 (logged) when
  // the command cannot be started or closed, or the file cannot be written.
  int syncNow();

 private:
  std::string buildCommand() const;

  std::string path_;
  std::vector<std::string> additional_;
};
