/*
 * Builds the installer's paths as strings and measures them; only SourceDirectory asks the system
 * anything. HostDirectoryName feeds WithTrailingSeparator, which feeds JoinInstallPath, so a typed
 * trailing backslash is treated alike in each joined path. CheckInstallPaths measures what
 * JoinInstallPath returns, the same function the copying uses.
 */
#include "installer/install_paths.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace ardwick {
namespace {

struct FreeDeleter {
    void operator()(char* text) const { std::free(text); }
};

} // namespace

// Strictly less, because the terminating NUL takes one byte of the buffer.
bool FitsInstallPathBuffer(std::string_view path) { return path.size() < InstallPathBufferSize; }

bool EndsWithSeparator(std::string_view path) { return !path.empty() && (path.back() == '/' || path.back() == '\\'); }

std::string HostDirectoryName(std::string_view entry)
{
    std::string name(entry);
    if (!name.empty() && name.back() == '\\')
        name.back() = '/';
    return name;
}

std::string WithTrailingSeparator(std::string_view directory)
{
    std::string withSeparator = HostDirectoryName(directory);
    // An entry ending in a backslash arrives here ending in '/' and gets no second separator.
    if (!EndsWithSeparator(withSeparator))
        withSeparator += '/';
    return withSeparator;
}

std::string JoinInstallPath(std::string_view directory, std::string_view fileName)
{
    return WithTrailingSeparator(directory).append(fileName);
}

std::optional<std::string> SourceDirectory()
{
    // Given a null buffer and size 0, glibc's getcwd allocates the result with malloc, hence the
    // deleter that calls free.
    const std::unique_ptr<char, FreeDeleter> current(::getcwd(nullptr, 0));
    if (!current)
        return std::nullopt;
    return WithTrailingSeparator(current.get());
}

InstallPathProblem CheckInstallPaths(std::string_view entry, std::string_view sourceDirectory,
    std::span<const std::string_view> fileNames)
{
    if (!FitsInstallPathBuffer(entry))
        return InstallPathProblem::EntryTooLong;
    for (const std::string_view name : fileNames) {
        if (!FitsInstallPathBuffer(JoinInstallPath(entry, name)))
            return InstallPathProblem::TargetPathTooLong;
    }
    for (const std::string_view name : fileNames) {
        if (!FitsInstallPathBuffer(JoinInstallPath(sourceDirectory, name)))
            return InstallPathProblem::SourcePathTooLong;
    }
    return InstallPathProblem::None;
}

} // namespace ardwick
