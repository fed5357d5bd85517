// The Mac's computer name, as "scutil --get ComputerName" gives it.
#pragma once

#include <string>

// The computer name up to its first line feed, blanks kept; at most 1024
// bytes are read (a longer output is cut, with a warning). Every failure
// (scutil cannot be started, a read error, a non-zero exit status) is logged
// and gives the empty text. Blocks until scutil ends; keeps no state, so any
// thread may call it.
std::string getComputerNameByPlatform();

// getComputerNameByPlatform() without leading and trailing blanks, tabs, line
// feeds and carriage returns; a text made only of those comes back unchanged.
std::string getComputerName();
