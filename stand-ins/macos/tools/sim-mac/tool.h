// What every tool of the simulated Mac shares: its entry signature, the
// property-list writer and the refusal of what it does not know.
#pragma once

#include <json/json.h>

#include <string>
#include <vector>

#include "world.h"

using Args = std::vector<std::string>;

// Writes `value` to standard output as an XML property list: objects become
// dictionaries, arrays arrays, texts strings, booleans booleans, whole
// numbers integers. Returns 0.
int printPlist(const Json::Value& value);

// Prints "<tool>: <message>" on standard error and returns `code`: a tool
// never makes up a success for a request it does not know.
int refuse(const std::string& tool, const std::string& message, int code = 1);

// The tools, each in its own file; `args` excludes the program name.
int diskutilMain(const Args& args);
int sysctlMain(const Args& args);
int swVersMain(const Args& args);
int systemProfilerMain(const Args& args);
int scutilMain(const Args& args);
int blessMain(const Args& args);
int bputilMain(const Args& args);
int archMain(const Args& args);
int zshMain(const Args& args);
int fdesetupMain(const Args& args);
int csrutilMain(const Args& args);
int dseditgroupMain(const Args& args);
int mdutilMain(const Args& args);
int asrMain(const Args& args);
int logMain(const Args& args);
int hdiutilMain(const Args& args);
int openMain(const Args& args);
