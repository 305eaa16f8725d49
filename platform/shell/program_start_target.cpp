#include "platform/shell/program_start_target.h"

#include <sys/stat.h>

#include <cerrno>
#include <string_view>

#include "platform/base/text_limits.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/program_search.h"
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

// Why name was not found in a start in directory: for a path, why it cannot be reached; for a
// bare name, that it is not there, or that the executable of that name in the start's directory
// has to be named as a path.
std::string notFoundReason(const std::string& name, const std::string& directory)
{
    if (NamesAPath(name)) {
        struct stat status {};
        // A path that can be reached and was not found is a directory.
        const int error = ::stat(PathFromDirectory(name, directory).c_str(), &status) != 0 ? errno : EISDIR;
        return FailureReason(name, error);
    }
    if (IsExecutableOnlyInDirectory(name, directory))
        return name + ": not found on PATH; the program of that name in the working directory starts as ./" + name;
    return FailureReason(name, ENOENT);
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

} // namespace

StartResult StartProgramOrDocument(const ProgramStart& start)
{
    if (!start.directory.empty()) {
        if (const int error = directoryError(start.directory); error != 0)
            return {SE_ERR_PNF, FailureReason("working directory " + start.directory, error)};
    }
    if (start.program.empty())
        return {SE_ERR_FNF, "the command line names no program"};
    const auto target = FindProgramOrDocument(start.program, start.directory);
    if (!target)
        return {SE_ERR_FNF, notFoundReason(start.program, start.directory)};
    if (IsExecutableFile(*target))
        return SpawnDetached(*target, start.arguments, start.directory);

    if (const auto program = associatedProgram(*target); !program.empty()) {
        if (const auto path = FindProgramOrDocument(program, start.directory); path && IsExecutableFile(*path))
            return SpawnDetached(*path, {*target}, start.directory);
        return {SE_ERR_FNF, "associated program " + notFoundReason(program, start.directory)};
    }
    // The desktop's opener is our choice, not the user's, so only PATH is searched for it.
    if (const auto opener = FindExecutableOnPath("xdg-open"))
        return SpawnDetached(*opener, {*target}, start.directory);
    return {SE_ERR_NOASSOC,
        *target + ": not executable, no program is associated with it, and xdg-open is not on PATH"};
}

} // namespace platform
