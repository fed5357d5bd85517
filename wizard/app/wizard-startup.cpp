/*
 * Picks the UI font family from a language code, and hands a second start's first argument to an
 * already running instance. The running instance is polled every 20 ms until it vanishes or 500 ms
 * have passed.
 */
#include "app/wizard-startup.h"

#include <QElapsedTimer>
#include <QThread>

#include "quorkit/qt-single-application.h"

namespace WizardStartup {

QString fontFamilyFor(const QString& language) {
  static const QStringList cjk = {QStringLiteral("chs"), QStringLiteral("cht"), QStringLiteral("krn"),
                                  QStringLiteral("jpn")};
  return cjk.contains(language, Qt::CaseSensitive) ? QStringLiteral("Noto Sans CJK KR") : QStringLiteral("Noto Sans");
}

QString handOverMessage(int argc, char** argv) {
  return argc >= 2 && argv[1] ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("open");
}

bool handOverToRunningInstance(QtSingleApplication& app, int argc, char** argv) {
  QElapsedTimer timer;
  timer.start();
  while (app.isRunning()) {
    if (timer.elapsed() >= 500) {
      QThread::msleep(100);
      // The result of sendMessage is not checked, so true is returned whether or not the message
      // arrived within the 5000 ms timeout.
      app.sendMessage(handOverMessage(argc, argv), 5000);
      return true;
    }
    QThread::msleep(20);
  }
  return false;
}

}  // namespace WizardStartup
