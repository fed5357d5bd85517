// Test-only knobs of the widget kit: answer sheets without a person and log
// every sheet shown.
//
// Each sheet that runs (QuorMessageSheet::exec, showWarningMsg) is described as
// one compact JSON line {"kind", "title", "text", "buttons"} and handed to the
// observers; when the environment variable QUORKIT_SHEET_LOG names a file, the
// line is appended to it as well. When an answer is set (setSheetAnswer, or
// QUORKIT_SHEET_ANSWER in the environment), the sheet is not shown: it returns at
// once as if that button had been pressed.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace quorkit {
namespace testing {

struct SheetRecord {
  QString kind;          // "sheet" or "warning"
  QString title;
  QString text;
  QStringList buttons;   // texts, left to right
};

// The answer for every following sheet: "apply", "ok", "cancel" (a standard
// button, case ignored), "close" (closed without a button), or a button's
// text. An empty text clears it, so sheets run modally again. Thread-safe.
void setSheetAnswer(const QString& answer);
QString sheetAnswer();

using SheetObserver = std::function<void(const SheetRecord&)>;
// Adds an observer, called in the GUI thread; returns its handle.
int addSheetObserver(SheetObserver observer);
void removeSheetObserver(int handle);

// The JSON line of a record.
QString toJsonLine(const SheetRecord& record);

// Used by the kit: logs `record` and returns the scripted answer, if any.
void reportSheet(const SheetRecord& record);

}  // namespace testing
}  // namespace quorkit
