#pragma once
// Finding a file by name the way the platform's file calls do. A name with a directory is taken
// as it is. A bare name is looked for in the current directory, the Windows directory, the
// program's own directory, then each directory of PATH; in each, an exact match is taken before
// one that differs only in case.

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/types.h"
#include "platform/kernel/constants.h"

namespace platform {

// The full path of the file, or nothing when no directory of the search holds it.
std::optional<std::string> FindFileOnSearchPath(std::string_view name);

// The entry of directory whose name equals name, exactly or else without regard to case.
std::optional<std::string> FindInDirectory(const std::string& directory, std::string_view name);

} // namespace platform

// OF_EXIST: returns HFILE_ERROR (-1) when the file cannot be found or opened; otherwise opens and
// closes it, puts its full path into info->szPathName and returns a nonnegative value.
HFILE OpenFile(LPCSTR name, OFSTRUCT* info, UINT style);
