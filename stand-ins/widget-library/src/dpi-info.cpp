/*
 * Scaling helpers: a fixed layout factor of 1.0, the GUI application's device pixel ratio, and a
 * rewrite of the pixel lengths in style text by that factor.
 */
#include "quorkit/dpi-info.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

DPIinfo* DPIinfo::getInstance() {
  static DPIinfo instance;
  return &instance;
}

double DPIinfo::getDPI() { return 1.0; }

double DPIinfo::getDPR() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return app->devicePixelRatio();
  return 1.0;
}

QString DPIinfo::getScaledStyleSheet(const QString& style) {
  static const QRegularExpression px(QStringLiteral("(\\d+(?:\\.\\d+)?)px"));
  QString out;
  qsizetype last = 0;
  auto it = px.globalMatch(style);
  while (it.hasNext()) {
    const auto m = it.next();
    out += style.mid(last, m.capturedStart() - last);
    // Each length is multiplied and then truncated toward zero, so with factor 1.0 "1.5px" becomes
    // "1px" and "12px" stays "12px".
    out += QString::number(static_cast<long long>(m.captured(1).toDouble() * getDPI())) + QStringLiteral("px");
    last = m.capturedEnd();
  }
  out += style.mid(last);
  return out;
}
