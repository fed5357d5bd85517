/*
 * Forwards each location query from the one process-wide Paths object to the provider that
 * initialize() installed, and falls back to the empty text while no provider is installed.
 */
#include "paths/paths.h"

Paths* Paths::getInstance() {
  static Paths instance;
  return &instance;
}

// The shared pointer takes ownership of the raw pointer. Reassigning it releases the previous
// provider, and a null argument leaves provider_ empty.
void Paths::initialize(Impl* provider) { provider_ = std::shared_ptr<Impl>(provider); }

std::string Paths::getWorkingSpacePath() { return provider_ ? provider_->getWorkingSpacePath() : std::string(); }

std::string Paths::getAppFolderPath() { return provider_ ? provider_->getAppFolderPath() : std::string(); }

std::string Paths::getTmpPath() { return provider_ ? provider_->getTmpPath() : std::string(); }

std::string Paths::getDedupRepo() { return provider_ ? provider_->getDedupRepo() : std::string(); }

std::string Paths::getCertPath() { return provider_ ? provider_->getCertPath() : std::string(); }

std::string Paths::getRunningFilePath() { return provider_ ? provider_->getRunningFilePath() : std::string(); }

std::string Paths::getExtendedPath(const std::string& key) {
  return provider_ ? provider_->getExtendedPath(key) : std::string();
}
