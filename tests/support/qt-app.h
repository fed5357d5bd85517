// One Qt application object per test program, made on first use and kept until
// the program ends (translators, sheets and queued signals need one).
#pragma once

#include <QApplication>
#include <QCoreApplication>

#include <cstdlib>

namespace corvessa {
namespace testing {

// A core application: enough for translators, timers and queued signals.
inline QCoreApplication* ensureCoreApp() {
  static int argc = 1;
  static char name[] = "corvessa-test";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
  return QCoreApplication::instance();
}

// A widget application on the off-screen platform unless the caller chose one.
inline QApplication* ensureWidgetApp() {
  static int argc = 1;
  static char name[] = "corvessa-test";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!QCoreApplication::instance()) new QApplication(argc, argv);
  return qobject_cast<QApplication*>(QCoreApplication::instance());
}

}  // namespace testing
}  // namespace corvessa
