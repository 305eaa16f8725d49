/*
 * Builds the ordered list of directories that may hold a help file and searches such a list for a
 * name. FindHelpFile takes the list as an argument and returns the first match, so the order set
 * by HelpFileDirectories decides when several directories hold the file.
 */
#include "platform/help/help_file_lookup.h"

#include <climits>
#include <filesystem>
#include <system_error>

#include "platform/kernel/file_search.h"
#include "platform/kernel/module.h"
#include "platform/kernel/windows_directory.h"

namespace platform {
namespace {

std::filesystem::path programFile()
{
    char path[PATH_MAX];
    // A result of 0 means the program's path is not known, and the empty path tells the caller so.
    return GetModuleFileName(nullptr, path, sizeof path) > 0 ? std::filesystem::path(path) : std::filesystem::path();
}

// Where an installed program's data lives, from the program's directory: the build sets it from
// the install layout (bin and share give "../share").
constexpr std::string_view InstalledDataFromProgram = KELVANE_INSTALLED_DATA_FROM_PROGRAM;

bool isFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::vector<std::string> HelpFileDirectories()
{
    const auto program = programFile();
    if (program.empty())
        return {WindowsDirectory()};
    const auto directory = program.parent_path();
    // The program's own file name is the last part of the data directory. The ".." is resolved in
    // the text, so the directory need not exist.
    const auto installedData = (directory / InstalledDataFromProgram / program.filename()).lexically_normal();
    return {directory.string(), installedData.string(), WindowsDirectory()};
}

std::optional<std::string> FindHelpFile(std::string_view name, const std::vector<std::string>& directories)
{
    if (name.empty())
        return std::nullopt;
    // A name with a separator skips the directory list, and it must match exactly.
    if (name.find_first_of("/\\") != std::string_view::npos) {
        const std::string path(name);
        return isFile(path) ? std::optional<std::string>(path) : std::nullopt;
    }
    for (const auto& directory : directories)
        if (!directory.empty())
            if (auto found = FindInDirectory(directory, name))
                return found;
    return std::nullopt;
}

} // namespace platform
