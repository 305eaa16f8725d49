#include "platform/shell/program_start_target.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/base/text_limits.h"
#include "platform/kernel/executable_file.h"
#include "platform/kernel/file_search.h"
#include "platform/kernel/profile.h"
#include "platform/shell/program_start_spawn.h"
#include "platform/shell/shell_execute.h"

namespace platform {
namespace {

// 0 when path is a directory, else why not.
int directoryError(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return errno;
    return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
}

// Why name was not found: for a path, why it cannot be reached; a bare name is just not there.
int notFoundError(const std::string& name)
{
    struct stat status {};
    if (name.find('/') != std::string::npos && ::stat(name.c_str(), &status) != 0)
        return errno;
    return ENOENT;
}

// The program runs in another directory than the caller's, so paths handed to it are absolute.
std::string absolute(const std::string& path)
{
    std::error_code error;
    const auto full = std::filesystem::absolute(path, error);
    return error ? path : full.lexically_normal().string();
}

// The start's directory is the program's current directory, so it is searched before the others.
std::optional<std::string> locate(const std::string& name, const std::string& directory)
{
    if (name.empty())
        return std::nullopt;
    std::optional<std::string> found;
    if (!directory.empty() && name.front() != '/')
        found = FindInDirectory(directory, name);
    if (!found)
        found = FindFileOnSearchPath(name);
    if (!found)
        return std::nullopt;
    return absolute(*found);
}

std::string extensionOf(std::string_view path)
{
    const auto name = path.substr(path.find_last_of("/\\") + 1);
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot + 1));
}

// The program part of the [Extensions] entry: up to its first blank or TAB. Entries such as
// "notepad.exe ^.txt" also give the file pattern; the document is always passed whole.
std::string associatedProgram(const std::string& document)
{
    const auto extension = extensionOf(document);
    if (extension.empty())
        return {};
    char value[PathBufferSize] = {};
    GetProfileString("Extensions", extension.c_str(), "", value, PathBufferSize);
    const std::string_view entry = value;
    return std::string(entry.substr(0, entry.find_first_of(" \t")));
}

// The desktop's opener is our choice, not the user's, so only PATH is searched for it.
std::optional<std::string> findOnPath(std::string_view name)
{
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        if (const auto directory = rest.substr(0, colon); !directory.empty()) {
            auto candidate = std::string(directory) + '/' + std::string(name);
            if (IsExecutableFile(candidate))
                return candidate;
        }
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return std::nullopt;
}

} // namespace

StartResult StartProgramOrDocument(const ProgramStart& start)
{
    if (!start.directory.empty()) {
        if (const int error = directoryError(start.directory); error != 0)
            return {SE_ERR_PNF, FailureReason("working directory " + start.directory, error)};
    }
    if (start.program.empty())
        return {SE_ERR_FNF, "the command line names no program"};
    const auto target = locate(start.program, start.directory);
    if (!target)
        return {SE_ERR_FNF, FailureReason(start.program, notFoundError(start.program))};
    if (IsExecutableFile(*target))
        return SpawnDetached(*target, start.arguments, start.directory);

    if (const auto program = associatedProgram(*target); !program.empty()) {
        if (const auto path = locate(program, start.directory))
            return SpawnDetached(*path, {*target}, start.directory);
        return {SE_ERR_FNF, FailureReason("associated program " + program, notFoundError(program))};
    }
    if (const auto opener = findOnPath("xdg-open"))
        return SpawnDetached(*opener, {*target}, start.directory);
    return {SE_ERR_NOASSOC,
        *target + ": not executable, no program is associated with it, and xdg-open is not on PATH"};
}

} // namespace platform
