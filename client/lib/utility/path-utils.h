// Path helpers: the separator both programs join paths with, and creation of
// a folder together with its missing parents.
#pragma once

#include <string>

// The path separator, "/". Never fails.
std::string getSystemPathsSlash();

// Creates every missing folder of `path`, parents first, each with exactly
// `mode` (permission, set-group-id and sticky bits; the process umask does not
// narrow it, and the umask itself is never touched, so threads creating files
// meanwhile keep theirs). Folders that already exist keep their mode. Returns 0
// when every folder exists afterwards (also when nothing had to be made, or the
// path is empty), -1 when a folder cannot be tested for a reason other than not
// existing (logged with errno), cannot be made, or cannot get its mode. Folders
// made before a failure stay. Safe to call from several threads, also for the
// same path.
int mkPath(const std::string& path, unsigned short mode);

// Modes the programs give the folders they make with mkPath.
// The working space and the kernel extension's folder: written by the service only.
constexpr unsigned short kServiceFolderMode = 0755;
// The log folder: the wizard, a normal user, writes its own log beside the
// service's, so everyone may create files there; the sticky bit (as on /tmp)
// stops anyone from removing or replacing a file that is not theirs, and the
// service opens its log files without following links.
constexpr unsigned short kLogFolderMode = 01777;
