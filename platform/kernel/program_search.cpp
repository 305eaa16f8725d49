/*
 * Resolves a name by asking the disk about one candidate path after another. FindProgramOrDocument
 * sends a name with '/' straight to PathFromDirectory; a bare one goes through the PATH search
 * first, and the start's directory is tried only after that fails. Each check describes the disk
 * at that moment, so a later start can still fail.
 */
#include "platform/kernel/program_search.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

bool isRegularFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool isFileOtherThanDirectory(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

std::string absolute(const std::string& path)
{
    std::error_code error;
    const auto full = std::filesystem::absolute(path, error);
    // Normalizing works on the text alone: "/srv/./tool" becomes "/srv/tool", and ".." drops the
    // name before it even if that is a symbolic link.
    return error ? path : full.lexically_normal().string();
}

// PATH, or the system's default search path when it is not set (as execvp does).
std::string searchPath()
{
    if (const char* path = std::getenv("PATH"))
        return path;
    // confstr counts the terminating NUL in the size it returns, and returns 0 when there is no
    // value; hence the pop_back below.
    std::string fallback(::confstr(_CS_PATH, nullptr, 0), '\0');
    if (fallback.empty())
        return "/bin:/usr/bin";
    ::confstr(_CS_PATH, fallback.data(), fallback.size());
    fallback.pop_back();
    return fallback;
}

// A bare name in directory (empty: the current directory).
std::string inDirectory(std::string_view name, const std::string& directory)
{
    return PathFromDirectory(std::string("./") + std::string(name), directory);
}

} // namespace

bool IsExecutableFile(const std::string& path)
{
    struct stat status {};
    // The regular file test is needed because X_OK also succeeds for a directory that may be
    // searched.
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

bool NamesAPath(std::string_view name) { return name.find('/') != std::string_view::npos; }

std::string PathFromDirectory(std::string_view name, const std::string& directory)
{
    if (directory.empty() || name.starts_with('/'))
        return std::string(name);
    std::string path = directory;
    if (path.back() != '/')
        path += '/';
    path += name;
    return path;
}

std::optional<std::string> FindExecutableOnPath(std::string_view name)
{
    if (name.empty() || NamesAPath(name))
        return std::nullopt;
    const std::string path = searchPath();
    std::string_view rest = path;
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        // With PATH "/usr/bin::bin:/opt", only /usr/bin and /opt are tried. A PATH that is set but
        // empty finds nothing.
        if (const auto directory = rest.substr(0, colon); directory.starts_with('/')) {
            auto candidate = std::string(directory) + '/' + std::string(name);
            if (IsExecutableFile(candidate))
                return candidate;
        }
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return std::nullopt;
}

std::optional<std::string> FindProgramOrDocument(std::string_view name, const std::string& directory)
{
    if (name.empty())
        return std::nullopt;
    if (NamesAPath(name)) {
        const std::string path = PathFromDirectory(name, directory);
        // Looser than the bare name case: a path may also name a device or a FIFO, and needs no
        // execute bit.
        if (!isFileOtherThanDirectory(path))
            return std::nullopt;
        return absolute(path);
    }
    if (auto program = FindExecutableOnPath(name))
        return absolute(*program);
    // An executable is refused here, which leaves it for IsExecutableOnlyInDirectory to report.
    if (const std::string document = inDirectory(name, directory);
        isRegularFile(document) && !IsExecutableFile(document))
        return absolute(document);
    return std::nullopt;
}

bool IsExecutableOnlyInDirectory(std::string_view name, const std::string& directory)
{
    return !name.empty() && !NamesAPath(name) && !FindExecutableOnPath(name)
        && IsExecutableFile(inDirectory(name, directory));
}

} // namespace platform
