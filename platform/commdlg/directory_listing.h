#pragma once
// What the open-file dialog lists of a directory: its files that the patterns match and its
// subdirectories, hidden ones (a name beginning with ".") left out, each sorted by name without
// regard to ASCII case and spelt as the host spells it; and the directories from the root down
// to a directory.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The names of the directory's files (links followed) that the ';'-separated patterns list
// (ListsFile: a match, or an executable file where the patterns ask for programs).
std::vector<std::string> ListedFiles(const std::string& directory, std::string_view patterns);

// The names of the directory's subdirectories (links followed).
std::vector<std::string> ListedSubdirectories(const std::string& directory);

// The directories from the root to an absolute directory, each with its name as listed ("/"
// for the root) and its full path.
struct PathStep {
    std::string name;
    std::string path;
};
std::vector<PathStep> PathFromRoot(const std::string& directory);

// The directory as a label shows it: whole when it fits, else "/..." and as many of its last
// directories as fit (at least the last one).
std::string PathThatFits(const std::string& directory, const std::function<bool(const std::string&)>& fits);

} // namespace platform
