#pragma once
// Finding a help file. A name with a directory is taken as it is; a bare name is looked for
// next to the program file (the build tree), then in the installed program's data directory
// (/usr/bin/kelvane looks in /usr/share/kelvane), then in the Windows directory, in each
// exactly or else without regard to case ("Kelvane.hlp" finds kelvane.hlp).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The program's own directory, its installed data directory, then the Windows directory.
std::vector<std::string> HelpFileDirectories();

// The full path of the help file, or nothing when no directory holds it.
std::optional<std::string> FindHelpFile(std::string_view name, const std::vector<std::string>& directories);

} // namespace platform
