// The scaling factor of every length the wizard lays out.
#pragma once

#include <QString>

// Process-wide; read-only after construction, so safe from any thread.
class DPIinfo {
 public:
  static DPIinfo* getInstance();

  // Factor for sizes, margins and spacings: 1.0 in this kit.
  static double getDPI();
  // The primary screen's device pixel ratio (1.0 without a GUI application).
  static double getDPR();
  // `style` with every "<number>px" multiplied by getDPI() and truncated.
  static QString getScaledStyleSheet(const QString& style);

 private:
  DPIinfo() = default;
};
