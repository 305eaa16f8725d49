#pragma once
// The paths of the OK command: the source directory, the target directory with its trailing
// separator, the file paths built from them, and the check that each fits the dialog's path
// buffers. Paths use '/'; a trailing '\' typed by the user counts as a separator too.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/text_limits.h"

namespace ardwick {

// Each working path of the installer lives in a buffer of this size, NUL included.
inline constexpr std::size_t InstallPathBufferSize = platform::PathBufferSize;

// True when path fits such a buffer.
bool FitsInstallPathBuffer(std::string_view path);

bool EndsWithSeparator(std::string_view path);

// The entry as the host reads it: a typed trailing '\' becomes '/'.
std::string HostDirectoryName(std::string_view entry);

// The directory with a trailing '/', added when missing; an empty directory becomes "/".
std::string WithTrailingSeparator(std::string_view directory);

// directory, a separator unless it already ends in one, and the file name.
std::string JoinInstallPath(std::string_view directory, std::string_view fileName);

// The current working directory (getcwd) with a trailing separator, or nothing when it cannot
// be determined.
std::optional<std::string> SourceDirectory();

// What keeps the OK command's paths from fitting their buffers, if anything.
enum class InstallPathProblem {
    None,
    EntryTooLong,      // the entered text itself does not fit
    TargetPathTooLong, // a file path in the target directory would be
    SourcePathTooLong, // a file path in the source directory would be
};

// Checks the entry and every source and target file path built from it for fileNames, before
// anything is created or copied; a path that does not fit is refused, never cut.
InstallPathProblem CheckInstallPaths(std::string_view entry, std::string_view sourceDirectory,
    std::span<const std::string_view> fileNames);

} // namespace ardwick
