/*
 * Resolves a file name to a path and, through OpenFile, tests that the file can be opened for
 * reading. FindFileOnSearchPath handles a name containing a directory by itself; for a bare name
 * it builds the directory list anew on each call and lets FindInDirectory try them in order until
 * one answers. Helpers that cannot learn a directory return an empty string, and the search passes
 * over it.
 */
#include "platform/kernel/file_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/base/text.h"
#include "platform/base/unique_fd.h"
#include "platform/kernel/module.h"
#include "platform/kernel/windows_directory.h"

namespace platform {
namespace {

constexpr WORD fileNotFound = 2;

bool isFileOtherThanDirectory(const std::string& path)
{
    // stat follows symbolic links, so a link counts as what it points to, and a dangling one as
    // absent.
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

std::string joined(const std::string& directory, std::string_view name)
{
    std::string path = directory;
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
    return path;
}

std::string currentDirectory()
{
    std::error_code error;
    auto path = std::filesystem::current_path(error);
    return error ? std::string() : path.string();
}

std::string programDirectory()
{
    char path[PATH_MAX];
    return GetModuleFileName(nullptr, path, sizeof path) > 0 ? std::filesystem::path(path).parent_path().string()
                                                             : std::string();
}

std::vector<std::string> pathDirectories()
{
    std::vector<std::string> directories;
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const auto entry = rest.substr(0, colon);
        // Empty entries are dropped: "/a::/b" gives /a and /b.
        if (!entry.empty())
            directories.emplace_back(entry);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return directories;
}

bool hasDirectory(std::string_view name) { return name.find_first_of("/\\") != std::string_view::npos; }

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

} // namespace

std::optional<std::string> FindInDirectory(const std::string& directory, std::string_view name)
{
    if (auto exact = joined(directory, name); isFileOtherThanDirectory(exact))
        return exact;
    const std::unique_ptr<DIR, DirectoryCloser> listing(::opendir(directory.c_str()));
    if (!listing)
        return std::nullopt;
    // Of several names that differ only in case, the smallest wins, so the choice is stable.
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(listing.get())) {
        // The name lives in readdir's buffer, which the next call may overwrite, so a match is
        // copied into best.
        const std::string_view candidate = entry->d_name;
        // The stat comes last, so only names that could win cost a file system call.
        if (EqualsIgnoringCase(candidate, name) && (!best || candidate < *best)
            && isFileOtherThanDirectory(joined(directory, candidate)))
            best = std::string(candidate);
    }
    if (!best)
        return std::nullopt;
    return joined(directory, *best);
}

std::optional<std::string> FindFileOnSearchPath(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    if (hasDirectory(name)) {
        const std::string path(name);
        if (!isFileOtherThanDirectory(path))
            return std::nullopt;
        std::error_code error;
        auto absolute = std::filesystem::absolute(path, error);
        // Normalising works on the text alone: /a/./b/../c becomes /a/c, with no links resolved.
        return error ? path : absolute.lexically_normal().string();
    }
    std::vector<std::string> directories{currentDirectory(), WindowsDirectory(), programDirectory()};
    for (auto& entry : pathDirectories())
        directories.push_back(std::move(entry));
    for (const auto& directory : directories) {
        // joined would turn an empty directory into the root, so "x" would be looked for as /x.
        if (directory.empty())
            continue;
        if (auto found = FindInDirectory(directory, name))
            return found;
    }
    return std::nullopt;
}

} // namespace platform

HFILE OpenFile(LPCSTR name, OFSTRUCT* info, UINT style)
{
    // Every failure reports the same code, whether the name is null, the style lacks OF_EXIST or
    // the file is not found or cannot be opened.
    const auto fail = [info] {
        if (info)
            info->nErrCode = platform::fileNotFound;
        return HFILE_ERROR;
    };
    if (!name || (style & OF_EXIST) == 0)
        return fail();
    const auto path = platform::FindFileOnSearchPath(name);
    if (!path)
        return fail();
    // OF_EXIST only tests the file: the descriptor is closed again, and its value is the result.
    const platform::UniqueFd descriptor(::open(path->c_str(), O_RDONLY | O_CLOEXEC));
    if (!descriptor)
        return fail();
    if (info) {
        info->cBytes = sizeof(OFSTRUCT);
        info->nErrCode = 0;
        platform::CopyToBuffer(*path, info->szPathName, OFS_MAXPATHNAME);
    }
    // The value is read before the descriptor's destructor closes it, so callers may test its sign
    // but not read from it.
    return descriptor.get();
}
