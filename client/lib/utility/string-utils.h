// Text helpers shared by both programs: splitting command output, trimming,
// filling endpoint path fields and brace placeholders.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The non-empty pieces of `text` between occurrences of `separator`, in order.
// Runs of separators and separators at either end yield no empty pieces; an
// empty text yields none. An empty separator cannot split anything: the whole
// text is then the only piece (none when it is empty). Never fails; logs nothing.
std::vector<std::string> split(const std::string& text, const std::string& separator);

// `text` without any of `characters` at either end; "" when nothing else is
// left. Never fails; logs nothing.
std::string trim(const std::string& text, const std::string& characters);

// Sets `out` to `text` with the first occurrence of `pattern`, and only that
// one, replaced by `replacement`, and returns 0. When the pattern does not occur,
// `out` holds the unchanged text, a debug line names the pattern and -1 is
// returned. An empty pattern occurs at the start. `out` may be the very object
// passed as `text` (endpoint paths are filled in place this way).
int replace(const std::string& text, const std::string& pattern, const std::string& replacement, std::string& out);

// `text` with every "{name}" (braces included) replaced by `lookup(name)`; the
// name is everything between a "{" and the next "}". A "{" without a later "}"
// and a "}" without an earlier "{" stay as they are. Exceptions of `lookup`
// pass to the caller. Logs nothing.
std::string formatPlaceholder(const std::string& text, std::function<std::string(const std::string&)> lookup);

// `text` with every byte but the unreserved URL characters (letters, digits,
// "-", ".", "_", "~") written as "%" and two upper-case hex digits, so that it
// stays one component wherever it is put into a URL ("/", "?", "&", "@", ":"
// and "%" included). Never fails; logs nothing.
std::string percentEncode(const std::string& text);

// `text` as one shell word for "/bin/sh": enclosed in single quotes, every
// single quote inside written as '\''. Whatever the text holds (blanks, "$",
// quotes, line feeds), the shell hands it on unchanged as one argument.
std::string quoteShellWord(const std::string& text);

// True for a text the shell passes on unchanged as one word without quotes:
// not empty, and only letters, digits and "._+-/:,=@%". The one test of what
// may stand unquoted in a command line.
bool isPlainShellWord(const std::string& text);

// `text` as one shell word: as it stands when it is a plain shell word,
// otherwise through quoteShellWord.
std::string shellWord(const std::string& text);
