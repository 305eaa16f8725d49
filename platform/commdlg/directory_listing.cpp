/*
 * Reads directories for the open-file dialog and splits or shortens their paths for display. Both
 * listing functions go through one loop that filters by kind and sorts the result; the label
 * function builds on the split path. File system errors shorten a result instead of throwing.
 */
#include "platform/commdlg/directory_listing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/base/text.h"
#include "platform/commdlg/file_filter.h"

namespace platform {
namespace {

enum class EntryKind { File, Directory };

// Names equal but for case keep the host's byte order, so the order never depends on the
// directory's own.
bool listedBefore(const std::string& a, const std::string& b)
{
    const CaseInsensitiveLess less;
    if (less(a, b))
        return true;
    // Reached when a does not come first without regard to case. If b does not either, the bytes
    // decide: "README" goes before "readme".
    return !less(b, a) && a < b;
}

std::vector<std::string> listed(const std::string& directory, EntryKind kind, std::string_view patterns)
{
    std::vector<std::string> names;
    std::error_code error;
    // A directory that cannot be opened gives an empty list, and a failure midway ends the loop
    // with the names read so far.
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.')
            continue;
        // Kept apart from the loop's error, so one entry whose type cannot be read, such as a
        // dangling link, is skipped without ending the listing.
        std::error_code typeError;
        if (kind == EntryKind::Directory ? !it->is_directory(typeError)
                                         : !it->is_regular_file(typeError) || !ListsFile(it->path().string(), patterns))
            continue;
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), listedBefore);
    return names;
}

} // namespace

std::vector<std::string> ListedFiles(const std::string& directory, std::string_view patterns)
{
    return listed(directory, EntryKind::File, patterns);
}

std::vector<std::string> ListedSubdirectories(const std::string& directory)
{
    return listed(directory, EntryKind::Directory, {});
}

std::vector<PathStep> PathFromRoot(const std::string& directory)
{
    // "/usr/lib" gives {"/", "/"}, {"usr", "/usr"}, {"lib", "/usr/lib"}; the root is there even
    // for an empty path.
    std::vector<PathStep> steps{{"/", "/"}};
    std::string path;
    for (const auto& part : std::filesystem::path(directory).lexically_normal()) {
        const std::string name = part.string();
        // A trailing slash shows up as an empty last part.
        if (name.empty() || name == "/")
            continue;
        path += "/" + name;
        steps.push_back({name, path});
    }
    return steps;
}

std::string PathThatFits(const std::string& directory, const std::function<bool(const std::string&)>& fits)
{
    if (fits(directory))
        return directory;
    const auto steps = PathFromRoot(directory);
    std::string shown;
    // Starts at 2 to drop the root and the first directory: "/a/b/c" is tried as "/.../b/c", then
    // "/.../c".
    for (std::size_t first = 2; first < steps.size(); ++first) {
        shown = "/...";
        for (std::size_t i = first; i < steps.size(); ++i)
            shown += "/" + steps[i].name;
        if (fits(shown))
            return shown;
    }
    // If nothing fitted, shown holds the shortest form; it is empty when there were too few
    // directories to drop any.
    return shown.empty() ? directory : shown;
}

} // namespace platform
