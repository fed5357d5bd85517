/*
 * Registers the meta types of the queued signals once and makes the hub as a function-local
 * static, whose constructor runs that registration.
 */
#include "hub/global-connecter.h"

#include <mutex>
#include <utility>

void registerWizardMetaTypes() {
  static std::once_flag once;
  // call_once turns every later call, concurrent ones included, into a no-op.
  std::call_once(once, [] {
    qRegisterMetaType<uint64_t>("uint64_t");
    qRegisterMetaType<Json::Value>("Json::Value");
    qRegisterMetaType<WizardPage*>("WizardPage*");
    qRegisterMetaType<VolumeOrVG>("VolumeOrVG");
    qRegisterMetaType<std::pair<VolumeOrVG, QString>>("std::pair<VolumeOrVG,QString>");
  });
}

GlobalConnecter* GlobalConnecter::getInstance() {
  static GlobalConnecter instance;
  return &instance;
}

GlobalConnecter::GlobalConnecter() : QObject(nullptr) { registerWizardMetaTypes(); }
