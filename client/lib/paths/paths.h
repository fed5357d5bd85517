// The process-wide table of the service's file-system locations and fixed names.
//
// Code asks Paths::getInstance() for a location; the answer comes from the provider
// installed once at start. Where no provider was installed (the wizard), every
// getter returns the empty text.
#pragma once

#include <memory>
#include <string>

class Paths {
 public:
  // A source of locations. Implementations must be safe to read from any thread
  // once installed.
  class Impl {
   public:
    virtual ~Impl() = default;
    virtual std::string getWorkingSpacePath() = 0;
    virtual std::string getAppFolderPath() = 0;
    virtual std::string getTmpPath() = 0;
    virtual std::string getDedupRepo() = 0;
    virtual std::string getCertPath() = 0;
    virtual std::string getRunningFilePath() = 0;
    // The value named `key`; the empty text for a key the provider does not know.
    virtual std::string getExtendedPath(const std::string& key) = 0;
  };

  // The process-wide instance, created on first call; lives until the process ends.
  static Paths* getInstance();

  Paths(const Paths&) = delete;
  Paths& operator=(const Paths&) = delete;

  // Installs `provider` (ownership passes; null uninstalls) and deletes the one
  // installed before. REQUIRES: no other thread uses Paths meanwhile; the service
  // calls it once on its main thread before starting any thread.
  void initialize(Impl* provider);

  // Each getter forwards to the installed provider, or returns the empty text
  // while none is installed. Safe from any thread after initialize.
  std::string getWorkingSpacePath();
  std::string getAppFolderPath();
  std::string getTmpPath();
  std::string getDedupRepo();
  std::string getCertPath();
  std::string getRunningFilePath();
  std::string getExtendedPath(const std::string& key);

 private:
  Paths() = default;

  std::shared_ptr<Impl> provider_;
};
