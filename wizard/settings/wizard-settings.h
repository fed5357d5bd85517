// Where the wizard finds the service, its resources and its log folder, and the
// few values that are settings rather than code.
//
// Roots. The socket and the log folder lie under the installation root, the
// environment variable CORVESSA_ROOT, exactly as the service's fixed paths do,
// so a wizard and a service started with the same root meet on one socket. The
// resource folder is the folder named by CORVESSA_WIZARD_RESOURCES when that is
// set, else the application folder + "/../Resources". Unset, every root is the
// installed one.
//
// Settings. The file "config.json" of the resource folder, one JSON object,
// loaded once at start-up by loadSettings(); a setting that is absent or
// malformed stands at its built-in value:
//   "online_help_url"            text: the online help page of the Help menu
//   "terms_of_service_url"       text: the terms-of-service page (user menu, About)
//   "privacy_statement_url"      text: the privacy-statement page (user menu, About)
//   "shutdown_program"           text: the program "Shut Down" starts ("/usr/bin/osascript")
//   "service_retry_interval_ms"  a whole number from 1 to 60000, or its decimal
//                                text: the wait before a failed permission check
//                                is sent again (1000)
// The texts are read through the kit's `Config`, which loadSettings() fills;
// the interval is read from the file by loadSettings() itself.
//
// Every function is thread-safe while no one changes the environment; the
// resource folder's default needs the application object.
#pragma once

#include <QString>

#include <string>

namespace WizardSettings {

// The service's socket: "/tmp/quorvane-corvessa-recoveryd.sock" under the root.
std::string socketPath();
// The folder of style sheets, images and the debug switch.
QString resourcePath();
// "/Library/Quorvane/RedizuziRozaduvo" under the root, + "/log".
QString logPath();

// Loads "config.json" from the resource folder into the kit's Config and reads
// the retry interval from it. False when there is no readable file; the
// built-in values hold then. An interval that is present but neither a number
// nor a numeric text, or out of range, is logged (one warning per call) and the
// built-in 1000 ms holds.
bool loadSettings();

QString onlineHelpUrl();
QString termsOfServiceUrl();
QString privacyStatementUrl();
QString shutdownProgram();
// Between 1 and 60000 ms: the value loadSettings() read, else 1000.
int serviceRetryIntervalMs();

}  // namespace WizardSettings
