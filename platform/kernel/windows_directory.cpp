#include "platform/kernel/windows_directory.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {
namespace {

// Where the directory comes from: the first of WINDIR, XDG_CONFIG_HOME and HOME that is set.
struct Origin {
    int variable = -1;
    std::string_view value;
};

Origin origin()
{
    int variable = 0;
    for (const char* name : {"WINDIR", "XDG_CONFIG_HOME"}) {
        if (const char* value = std::getenv(name); value && *value)
            return {variable, value};
        ++variable;
    }
    const char* home = std::getenv("HOME");
    return {variable, home ? home : ""};
}

std::string directoryFrom(const Origin& origin)
{
    std::string path(origin.value);
    if (origin.variable == 1)
        path += "/kelvane";
    else if (origin.variable == 2)
        path += "/.config/kelvane";
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Whether the environment holds the entries it held when seen was taken (without its null).
// setenv, unsetenv and putenv change the list (setenv puts in a new entry even for a new value
// of a variable that is set), so an unchanged list means unchanged variables; only a text given
// to putenv and then changed in place would go unseen.
bool sameEnvironment(const std::vector<const char*>& seen)
{
    const char* const* now = environ;
    if (!now)
        return seen.empty();
    // An entry is read only once the one before it matched, so never past the list's end.
    // Four to a step: this runs on every profile call, where a step per entry took a tenth of a
    // large file's load through the profile calls (its speed goal against a plain parse) and four
    // take half as long.
    std::size_t at = 0;
    for (; at + 4 <= seen.size(); at += 4) {
        if (now[at] != seen[at] || now[at + 1] != seen[at + 1] || now[at + 2] != seen[at + 2]
            || now[at + 3] != seen[at + 3])
            return false;
    }
    for (; at < seen.size(); ++at) {
        if (now[at] != seen[at])
            return false;
    }
    return !now[at];
}

} // namespace

const std::string& ConfiguredWindowsDirectory()
{
    // The profile calls ask for the directory on every call, and getenv reads the environment
    // entry by entry; so the path is worked out again only when the list of entries changes.
    static std::optional<std::string> cachedDirectory;
    static std::vector<const char*> seenEnvironment;
    if (!cachedDirectory || !sameEnvironment(seenEnvironment)) {
        cachedDirectory = directoryFrom(origin());
        seenEnvironment.clear();
        for (char** entry = environ; entry && *entry; ++entry)
            seenEnvironment.push_back(*entry);
    }
    return *cachedDirectory;
}

std::string WindowsDirectory()
{
    const auto& directory = ConfiguredWindowsDirectory();
    std::error_code ignored;
    if (!std::filesystem::exists(directory, ignored))
        std::filesystem::create_directories(directory, ignored);
    return directory;
}

} // namespace platform

UINT GetWindowsDirectory(LPSTR buffer, UINT size)
{
    const auto directory = platform::WindowsDirectory();
    if (!buffer || directory.size() + 1 > size)
        return static_cast<UINT>(directory.size() + 1);
    std::memcpy(buffer, directory.c_str(), directory.size() + 1);
    return static_cast<UINT>(directory.size());
}
