#include "settings/wizard-settings.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>
#include <string>

#include "paths/paths-impl.h"
#include "quorvex/config.h"

namespace WizardSettings {

namespace {

QString setting(const char* key, const char* builtIn) {
  const std::string value = Config::getInstance()->get(key, builtIn);
  return QString::fromStdString(value.empty() ? builtIn : value);
}

}  // namespace

std::string socketPath() { return PathsImpl::rooted("/tmp/quorvane-corvessa-recoveryd.sock"); }

QString resourcePath() {
  const char* moved = std::getenv("CORVESSA_WIZARD_RESOURCES");
  if (moved && *moved) return QDir::cleanPath(QString::fromLocal8Bit(moved));
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
}

QString logPath() {
  return QDir::cleanPath(QString::fromStdString(PathsImpl::rooted("/Library/Quorvane/RedizuziRozaduvo"))) +
         QStringLiteral("/log");
}

bool loadSettings() {
  return Config::getInstance()->load((resourcePath() + QStringLiteral("/config.json")).toStdString()) == 0;
}

QString onlineHelpUrl() { return setting("online_help_url", "https://help.quorvane.com/corvessa/recovery"); }

QString termsOfServiceUrl() {
  return setting("terms_of_service_url", "https://www.quorvane.com/company/legal/terms");
}

QString privacyStatementUrl() {
  return setting("privacy_statement_url", "https://www.quorvane.com/company/legal/privacy");
}

QString shutdownProgram() { return setting("shutdown_program", "/usr/bin/osascript"); }

int serviceRetryIntervalMs() {
  bool ok = false;
  const int ms = setting("service_retry_interval_ms", "1000").toInt(&ok);
  return ok && ms >= 1 && ms <= 60000 ? ms : 1000;
}

}  // namespace WizardSettings
