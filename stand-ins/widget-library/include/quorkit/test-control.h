// Test-only remote control of a running program, for whole-program tests under
// the off-screen platform where nobody can click.
//
// When the environment variable QUORKIT_TEST_CONTROL is "1", a message handed
// to the running instance (QtSingleApplication::sendMessage, so a second start
// of the program with the message as its argument) that begins with
// "quorkit-test:" is a command, carried out in the GUI thread and never
// delivered as messageReceived:
//   "quorkit-test:grab PATH"    saves a PNG of the main window with every sheet
//                               and window over it at PATH (the open sheet
//                               alone when no main window shows)
//   "quorkit-test:click TEXT"   clicks the visible button whose text is TEXT,
//                               or whose label (its buddy) reads TEXT without
//                               markup, preferring the modal sheet that is open
//   "quorkit-test:close"        closes the main window as its close button does
//   "quorkit-test:type NAME TEXT"
//                               sets the text of the visible line edit whose
//                               object name is NAME (TEXT may hold blanks)
//   "quorkit-test:press TEXT"   presses and releases the left mouse button in
//                               the middle of the visible label whose text is
//                               TEXT, preferring the modal sheet that is open
//   "quorkit-test:tick TEXT"    clicks the check box without text beside the
//                               visible label reading TEXT (tags ignored)
//   "quorkit-test:menu ROW|ACTION"
//                               triggers the enabled action ACTION of the menu
//                               button beside the visible label reading ROW
//   "quorkit-test:key KEY"      sends the key Return, Enter or Escape to the
//                               widget with focus (else the main window)
//   "quorkit-test:dump PATH"    writes what shows as one JSON object at PATH
//                               (renamed into place whole): {"windows": [{
//                               "class", "title", "texts", "buttons",
//                               "checked", "disabled", "tooltips", "items"}]},
//                               one entry per visible top-level widget, with
//                               the texts of its visible labels and buttons,
//                               those of its checked buttons, those of its
//                               disabled labels and buttons, the tooltips of
//                               its visible widgets and of its item views'
//                               items, and the texts of those items
// The main window is the largest visible top-level widget that is no dialog
// class (sheets are). Unknown commands are ignored.
#pragma once

#include <QString>

namespace quorkit {
namespace testing {

// True when control is on and `message` is a command; the command is then
// queued for the GUI thread.
bool handleControlMessage(const QString& message);

}  // namespace testing
}  // namespace quorkit
