/*
 * Runs the permission checks in a stacked window that stays hidden until one fails. init() asks
 * the service for the system version; its answer builds the three screens and chains them, each
 * screen's success starting the next check and the last one forwarding sigIsComplete(). Any
 * failure shows the failing screen and emits sigNotComplete(). A version that cannot be read ends
 * the application after a warning.
 */
#include "privilege/privilege-wizard.h"

#include <QCoreApplication>
#include <QPalette>
#include <QProcess>

#include <iterator>
#include <stdexcept>

#include "common/display-helpers.h"
#include "hub/global-connecter.h"
#include "log/log.h"
#include "privilege/full-disk-access-widget.h"
#include "privilege/kernel-extension-widget.h"
#include "privilege/secure-level-widget.h"
#include "quorkit/quor-message-sheet.h"
#include "settings/wizard-settings.h"
#include "strings/str-table.h"

namespace {

constexpr const char* COMPONENT = "wizard_debug";

// The Apple event that shuts the Mac down, sent to the login window.
constexpr const char* kShutdownScript = "tell application \"loginwindow\" to \xC2\xAB" "event aevtrsdn\xC2\xBB";

}  // namespace

PrivilegeWizard::PrivilegeWizard(QWidget* parent) : QStackedWidget(parent) {
  setWindowTitle(StrTable::LoadStr(155));
  setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  QPalette background = palette();
  background.setColor(QPalette::All, backgroundRole(), QColor(QStringLiteral("white")));
  setPalette(background);
  setAutoFillBackground(true);
  setFixedSize(dpiScaled(900), dpiScaled(580));
  // Answers reach initWizard() only through the sender and sub-action tests in
  // slotQueryServiceDone().
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  connect(this, &PrivilegeWizard::sigQueryService, hub, &GlobalConnecter::sigQueryService);
  connect(hub, &GlobalConnecter::sigQueryServiceDone, this, &PrivilegeWizard::slotQueryServiceDone);
}

PrivilegeWizard::~PrivilegeWizard() = default;

// Nothing else is built until the answer to this request arrives.
void PrivilegeWizard::init() {
  Json::Value request(Json::objectValue);
  request["action"] = "get_privilege_status";
  request["sub_action"] = "get_os_version";
  emit sigQueryService(this, request);
}

void PrivilegeWizard::slotQueryServiceDone(const QObject* sender, const Json::Value& reply) {
  if (sender != this || !reply.isObject()) return;
  const Json::Value& subAction = reply["sub_action"];
  if (subAction.isString() && subAction.asString() == "get_os_version") initWizard(reply);
}

// Reads the digits before the first dot: "13.4.1" gives 13, and "11" gives 11 because find()
// returns npos and substr takes the whole string; "" or "abc" throw and give false, while "13beta"
// still gives 13.
bool PrivilegeWizard::parseMajorVersion(const std::string& version, int* major) {
  try {
    *major = std::stoi(version.substr(0, version.find('.')), nullptr, 10);
    return true;
  } catch (const std::logic_error&) {  // not a number, or out of range
    return false;
  }
}

void PrivilegeWizard::initWizard(const Json::Value& reply) {
  if (fullDiskAccess_) return;  // a second answer to the one question changes nothing
  // A missing or non-string "os_version" becomes empty, which the parse rejects.
  osVersion_ = reply["os_version"].isString() ? reply["os_version"].asString() : std::string();
  int major = 0;
  if (!parseMajorVersion(osVersion_, &major)) {
    LOG_ERROR(COMPONENT, "fail to parse major version from '%s'", osVersion_.c_str());
    // Without a version no check can run and no window would ever show: say
    // so and end rather than wait for ever. The service did answer, so the
    // text names the version, not the service.
    showWarningMsg(StrTable::LoadStr(155), StrTable::LoadStr(406), nullptr, true);
    QCoreApplication::quit();
    return;
  }

  // The screens are created and stacked in check order; only the secure-level screen is wired to a
  // shutdown.
  fullDiskAccess_ = new FullDiskAccessWidget(major, this);
  secureLevel_ = new SecureLevelWidget(this);
  connect(secureLevel_, &SecureLevelWidget::sigShutdownButtonClicked, this,
          &PrivilegeWizard::slotShutdownButtonClicked);
  kernelExtension_ = new KernelExtensionWidget(major, this);
  PrivilegeWidget* const chain[] = {fullDiskAccess_, secureLevel_, kernelExtension_};
  for (PrivilegeWidget* page : chain) addWidget(page);

  // sigCheckComplete() starts the chain at the full-disk-access screen.
  connect(this, &PrivilegeWizard::sigCheckComplete, fullDiskAccess_, &PrivilegeWidget::slotCheckComplete);
  // With three screens, full disk access leads to secure level, secure level to kernel extension,
  // and kernel extension to the window's own sigIsComplete(); every screen's failure goes to
  // slotShowWidget().
  for (size_t i = 0; i < std::size(chain); ++i) {
    connect(chain[i], &PrivilegeWidget::sigNotComplete, this, &PrivilegeWizard::slotShowWidget);
    if (i + 1 < std::size(chain))
      connect(chain[i], &PrivilegeWidget::sigIsComplete, chain[i + 1], &PrivilegeWidget::slotCheckComplete);
    else
      connect(chain[i], &PrivilegeWidget::sigIsComplete, this, &PrivilegeWizard::sigIsComplete);
  }
  emit sigCheckComplete();
}

// While the checks pass the window stays hidden; it first appears here, on the failing screen.
void PrivilegeWizard::slotShowWidget(QWidget* page) {
  setCurrentWidget(page);
  show();
  emit sigNotComplete();
}

// The window closes before the shutdown program starts; startDetached lets that program run on
// apart from this process.
void PrivilegeWizard::slotShutdownButtonClicked() {
  close();
  const QString program = WizardSettings::shutdownProgram();
  LOG_INFO(COMPONENT, "shut down through '%s'", program.toStdString().c_str());
  QProcess::startDetached(program, {QStringLiteral("-e"), QString::fromUtf8(kShutdownScript)});
}

// A show with the stay-on-top and bypass hints puts the window above the others, then the old
// flags come back; setWindowFlags() hides the window, so it is shown again, un-minimized,
// activated and raised.
void PrivilegeWizard::forceMaximizeAndRaise() {
  const Qt::WindowFlags flags = windowFlags();
  setWindowFlags(flags | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
  show();
  setWindowFlags(flags & ~(Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint));
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  activateWindow();
  raise();
}
