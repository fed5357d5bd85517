// File and folder helpers: tree copy, removal, moving a path aside, and the
// close-on-exec flag of a descriptor.
#pragma once

#include <string>

// Copies the file or folder tree `from` to `to`: file contents (cloned where
// the file system can share the blocks), extended attributes and permission
// bits; symbolic links are copied as links, never followed. A folder copied
// onto an existing folder is merged into it; existing files are overwritten.
// Times and owners are not copied. Returns 0, or -1 (logged with errno) at the
// first entry that cannot be copied; entries copied before it stay. The third
// argument has no effect.
int copyFile(const std::string& from, const std::string& to, bool);

// Removes `path` and everything below it; 0 also when it did not exist, -1
// (logged) when something cannot be removed. A symbolic link is removed itself,
// never its target.
int rmDir(const std::string& path);

// Removes everything inside the folder `path`, keeping the folder. Returns 0,
// or -1 (logged) when the folder is missing or unreadable or an entry cannot be
// removed; entries removed before that stay removed.
int rmDirContents(const std::string& path);

// Renames `path` to the first free name `path` + ".old_" + N, N counting from
// 0. Returns 0, or -1 (logged with both names and errno).
int renameToOld(const std::string& path);

// Pushes a file's data (or a folder's entries) to stable storage, through the
// drive's cache where the platform offers that. 0, or -1 with errno.
int flushToDisk(int fd);

// Flushes the folder that holds `path`, making a rename in it durable. 0, or
// -1 with errno.
int flushFolderOf(const std::string& path);

// Replaces the file at `path` by `bytes`: written to path + ".tmp" (a stale one
// is removed first; opened exclusively, never through a symbolic link, and
// written through that descriptor only), given `mode`, flushed, renamed over
// `path`, then the folder flushed. A crash leaves the old file or the new one,
// never a torn one. 0, or -1 with errno (the old file is kept). Logs nothing.
int replaceFileContents(const std::string& path, const std::string& bytes, unsigned int mode = 0644);

// Sets (`on`) or clears the close-on-exec flag of `fd`. Returns the result of
// the setting fcntl (0 or -1), or -1 when the flags cannot be read. Logs nothing.
int SetFdCloexecFlag(int fd, bool on);
