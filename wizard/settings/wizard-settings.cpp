/*
 * Answers the wizard's path and setting questions. Paths are fixed texts placed under the root.
 * The text settings come from the kit's Config, with a built-in fallback. The retry interval is
 * parsed from config.json here and kept in an atomic. Until loadSettings() runs, the interval is
 * 1000.
 */
#include "settings/wizard-settings.h"

#include <json/json.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/socket-message-mask.h"
#include "json/json-utils.h"
#include "log/log.h"
#include "paths/paths-impl.h"
#include "quorvex/config.h"

namespace WizardSettings {

namespace {

constexpr const char* COMPONENT = "wizard_debug";
constexpr const char* kRetryIntervalKey = "service_retry_interval_ms";
constexpr int kRetryIntervalDefaultMs = 1000;
constexpr int kRetryIntervalMaxMs = 60000;

// Atomic, so serviceRetryIntervalMs() can be read on any thread while loadSettings() writes it.
std::atomic<int> retryIntervalMs{kRetryIntervalDefaultMs};

QString setting(const char* key, const char* builtIn) {
  const std::string value = Config::getInstance()->get(key, builtIn);
  // A value that is present but empty counts as absent, so the built-in text holds.
  return QString::fromStdString(value.empty() ? builtIn : value);
}

// A whole number of milliseconds from 1 to 60000, given as a JSON number or as
// the decimal text of one.
bool retryIntervalOf(const Json::Value& value, int* ms) {
  if (value.isString()) {
    bool ok = false;
    // Base-10 toInt fails on text such as "10ms" or "1.5". For example "250" gives 250, while "0"
    // parses but fails the range.
    const int parsed = QString::fromStdString(value.asString()).toInt(&ok, 10);
    if (!ok || parsed < 1 || parsed > kRetryIntervalMaxMs) return false;
    *ms = parsed;
    return true;
  }
  const Json::ValueType type = value.type();
  // Booleans, null, arrays and objects are refused here.
  if (type != Json::intValue && type != Json::uintValue && type != Json::realValue) return false;
  const double number = value.asDouble();
  // The negated form also rejects NaN, which fails both comparisons. A real passes only when
  // whole, so 250.0 gives 250 and 250.5 is refused.
  if (!(number >= 1 && number <= kRetryIntervalMaxMs) || std::floor(number) != number) return false;
  *ms = static_cast<int>(number);
  return true;
}

// The interval `file` sets. The kit's Config keeps only texts, so the wizard
// reads its own file for this one setting, which may be written as a number.
int retryIntervalFrom(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return kRetryIntervalDefaultMs;
  const QByteArray bytes = in.readAll();
  Json::Value settings;
  if (!JsonUtils::FromString(bytes.constData(), static_cast<size_t>(bytes.size()), &settings, nullptr) ||
      !settings.isObject() || !settings.isMember(kRetryIntervalKey))
    return kRetryIntervalDefaultMs;
  const Json::Value& value = settings[kRetryIntervalKey];
  int ms = kRetryIntervalDefaultMs;
  if (retryIntervalOf(value, &ms)) return ms;
  // The refused value is logged masked and compact, cut to 64 characters plus "..." so a large
  // value cannot flood the log.
  std::string shown = Recovery::maskedCompact(value);
  if (shown.size() > 64) shown = shown.substr(0, 64) + "...";
  LOG_WARN(COMPONENT, "config.json: %s %s is not a whole number from 1 to %d, %d ms holds", kRetryIntervalKey,
           shown.c_str(), kRetryIntervalMaxMs, kRetryIntervalDefaultMs);
  return kRetryIntervalDefaultMs;
}

}  // namespace

std::string socketPath() { return PathsImpl::rooted("/tmp/quorvane-corvessa-recoveryd.sock"); }

QString resourcePath() {
  const char* moved = std::getenv("CORVESSA_WIZARD_RESOURCES");
  // A variable that is set but empty is ignored, like an unset one.
  if (moved && *moved) return QDir::cleanPath(QString::fromLocal8Bit(moved));
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
}

QString logPath() {
  return QDir::cleanPath(QString::fromStdString(PathsImpl::rooted("/Library/Quorvane/RedizuziRozaduvo"))) +
         QStringLiteral("/log");
}

bool loadSettings() {
  const QString file = resourcePath() + QStringLiteral("/config.json");
  const bool loaded = Config::getInstance()->load(file.toStdString()) == 0;
  // When Config cannot load the file, the interval goes back to 1000 rather than keeping a value
  // from an earlier call. A loaded file is read twice: once by Config and once by
  // retryIntervalFrom.
  retryIntervalMs = loaded ? retryIntervalFrom(file) : kRetryIntervalDefaultMs;
  return loaded;
}

QString onlineHelpUrl() { return setting("online_help_url", "https://help.quorvane.com/corvessa/recovery"); }

QString termsOfServiceUrl() {
  return setting("terms_of_service_url", "https://www.quorvane.com/company/legal/terms");
}

QString privacyStatementUrl() {
  return setting("privacy_statement_url", "https://www.quorvane.com/company/legal/privacy");
}

QString shutdownProgram() { return setting("shutdown_program", "/usr/bin/osascript"); }

int serviceRetryIntervalMs() { return retryIntervalMs; }

}  // namespace WizardSettings
