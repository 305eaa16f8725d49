#pragma once
// Finding what a program start names, the way a shell finds a command. A name with a '/' is that
// path, a relative one taken from the start's directory. A bare name is the executable of
// exactly that name in a directory of PATH; failing that, a file of exactly that name in the
// start's directory that is not executable, which is opened as a document. An executable in the
// start's directory runs only when named as a path ("./tool"), so a file dropped there cannot
// take over a program of PATH. Case always matters here.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whether a file is a program this user may start: a regular file with the execute bit for them.
bool IsExecutableFile(const std::string& path);

// True when name has a directory part ('/').
bool NamesAPath(std::string_view name);

// Where a path name points from directory (empty: the current directory): name itself when it
// is absolute or directory is empty, else directory, '/', name.
std::string PathFromDirectory(std::string_view name, const std::string& directory);

// The executable of exactly that name in a directory of PATH (as execvp finds it, except that
// empty and relative entries of PATH, which would mean the start's directory, are skipped); an
// unset PATH is the system's default. Nothing for a name with a '/'.
std::optional<std::string> FindExecutableOnPath(std::string_view name);

// The absolute path of the program or document that a start in directory means by name, or
// nothing when there is none (see above). A directory is never found.
std::optional<std::string> FindProgramOrDocument(std::string_view name, const std::string& directory);

// True when a bare name missed only because the executable of that name sits in directory,
// which starts only when named as a path.
bool IsExecutableOnlyInDirectory(std::string_view name, const std::string& directory);

} // namespace platform
