#include "platform/help/help_file_lookup.h"

#include <filesystem>
#include <system_error>

#include "platform/kernel/file_search.h"
#include "platform/kernel/windows_directory.h"

namespace platform {
namespace {

std::string programDirectory()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

bool isFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::vector<std::string> HelpFileDirectories() { return {programDirectory(), WindowsDirectory()}; }

std::optional<std::string> FindHelpFile(std::string_view name, const std::vector<std::string>& directories)
{
    if (name.empty())
        return std::nullopt;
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
