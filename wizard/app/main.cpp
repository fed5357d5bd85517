// corvessa-recovery: the recovery wizard.
//
// Start-up runs in a fixed order: resources and paths, looks and logging, the
// in-memory credential store, the hand-over to an instance already running,
// translations and texts, then the client manager, which runs the permission
// screens and opens the main window.
//
// Roots and settings can be moved for tests and demos (see
// settings/wizard-settings.h): CORVESSA_ROOT moves the service socket and the
// log folder, CORVESSA_WIZARD_RESOURCES the resource folder.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLoggingCategory>
#include <QTranslator>

#include <clocale>
#include <cstdlib>

#include "app/client-manager.h"
#include "app/file-open-event-filter.h"
#include "app/wizard-startup.h"
#include "cache/memory-store.h"
#include "credential/base64-blowfish-cipher.h"
#include "credential/credential-store-service.h"
#include "hub/global-connecter.h"
#include "log/log.h"
#include "quorkit/component-strings.h"
#include "quorkit/image-manager.h"
#include "quorkit/qt-single-application.h"
#include "quorkit/quor-locale.h"
#include "quorkit/style-manager.h"
#include "quorkit/ui-path-manager.h"
#include "settings/wizard-settings.h"
#include "strings/str-table.h"

namespace {

constexpr const char* COMPONENT = "recovery_debug";
constexpr const char* kBuild = "0256";

// Debug lines are written only while the debug switch file exists.
Logger::Level logLevel(const QString& debugSwitch) {
  return QFileInfo::exists(debugSwitch) ? Logger::LEVEL_DEBUG : Logger::LEVEL_INFO;
}

void installTranslation() {
  QuorLocale* locale = QuorLocale::getInstance();
  locale->setLanguageMap(QStringLiteral("de"), QStringLiteral("ger"));
  locale->setLanguageMap(QStringLiteral("fr"), QStringLiteral("fre"));
  locale->setLanguageMap(QStringLiteral("es"), QStringLiteral("spn"));
  const QString file = QStringLiteral(":/") + locale->getDefaultLanguage() + QStringLiteral(".qm");
  auto* translator = new QTranslator(qApp);
  LOG_INFO(COMPONENT, "load language file: %s", file.toStdString().c_str());
  if (!translator->load(file) || translator->isEmpty()) {
    translator->deleteLater();  // the English source texts show
    return;
  }
  LOG_INFO(COMPONENT, "install translator language file: %s", file.toStdString().c_str());
  QCoreApplication::installTranslator(translator);
}

}  // namespace

int main(int argc, char** argv) {
  registerTranslationResource();
  QLoggingCategory::setFilterRules(QStringLiteral("debug.message=false"));
  QtSingleApplication app(argc, argv, true);

  const QString resourcePath = WizardSettings::resourcePath();
  const QString logPath = WizardSettings::logPath();
  UIPathManager::getInstance()->setPath(QStringLiteral("resource_path"), resourcePath);
  UIPathManager::getInstance()->setPath(QStringLiteral("log_path"), logPath);
  setenv("NIMBRA_WORKING_SPACE", resourcePath.toLocal8Bit().constData(), 1);

  ImageManager::getInstance()->initialize(1);
  StyleManager::getInstance()->initialize({resourcePath + QStringLiteral("/recovery.stylesheet"),
                                           resourcePath + QStringLiteral("/component.business.stylesheet")});
  app.setWindowIcon(QIcon(getGlobalImage(QStringLiteral("icn_recovery_tool"), 0)));

  // The service makes the log folder; a wizard started on its own makes it too.
  QDir().mkpath(logPath);
  Logger::Initialize(Logger::DEFAULT_TAG, (logPath + QStringLiteral("/ui.log")).toStdString(),
                     logLevel(resourcePath + QStringLiteral("/recovery.debug")));
  // After the log opens, so that a malformed setting is told in it.
  const bool settingsRead = WizardSettings::loadSettings();
  const char* space = getenv("NIMBRA_WORKING_SPACE");
  LOG_INFO(COMPONENT, "register resource path: %s", resourcePath.toStdString().c_str());
  LOG_INFO(COMPONENT, "register log path: %s", logPath.toStdString().c_str());
  LOG_INFO(COMPONENT, "nimbra working space: %s", space ? space : "not set env");
  if (!settingsRead) LOG_INFO(COMPONENT, "no settings file, built-in settings hold");
  LOG_INFO(COMPONENT, "recovery startup (version: %s)", kBuild);

  // The wizard's secrets are enciphered and kept in memory only.
  if (CredentialStoreService::getInstance()->initialize(new Base64BlowfishCipher, new Cache::MemoryStore) < 0) {
    LOG_ERROR(COMPONENT, "initialize credential store service failed");
    return -1;
  }

  if (WizardStartup::handOverToRunningInstance(app, argc, argv)) return 0;

  GlobalConnecter* hub = GlobalConnecter::getInstance();
  auto* fileOpen = new FileOpenEventFilter(&app);
  app.installEventFilter(fileOpen);
  QObject::connect(fileOpen, &FileOpenEventFilter::urlOpened, hub, &GlobalConnecter::sigMessageReceived);
  QObject::connect(&app, &QtSingleApplication::messageReceived, hub, &GlobalConnecter::sigMessageReceived);
  QObject::connect(&app, &QGuiApplication::applicationStateChanged, hub,
                   &GlobalConnecter::sigApplicationStateChanged);

  setlocale(LC_ALL, "");
  installTranslation();
  StrTable::InitStrTable();
  ComponentStrings::getInstance()->installStrings(
      {{QStringLiteral("ok"), StrTable::LoadStr(306)}, {QStringLiteral("cancel"), StrTable::LoadStr(299)}});
  QApplication::setFont(
      QFont(WizardStartup::fontFamilyFor(QuorLocale::getInstance()->getDefaultLanguage()), 11, -1, false));

  ClientManager manager(WizardSettings::socketPath(), WizardSettings::serviceRetryIntervalMs());
  manager.startApplication();
  return QApplication::exec();
}
