// Steps of the wizard's start-up that are worth a name of their own.
#pragma once

#include <QString>

class QtSingleApplication;

namespace WizardStartup {

// The application font's family for a language: "Noto Sans CJK KR" for "chs",
// "cht", "krn" and "jpn" (exactly so), "Noto Sans" otherwise.
QString fontFamilyFor(const QString& language);

// What a second start hands to the running instance: its first argument, or
// "open" without one.
QString handOverMessage(int argc, char** argv);

// True when another instance runs and took the hand-over message: the caller
// then ends with 0. While another instance answers, the message goes once 500
// ms have passed since the first look (then 100 ms more), so an instance that
// is just ending can give way; when none answers (or it disappears within
// that time) this start becomes the running instance and false is returned.
bool handOverToRunningInstance(QtSingleApplication& app, int argc, char** argv);

}  // namespace WizardStartup
