/*
 * Sorts typed text into a wildcard pattern, a directory or a file, adds a default extension to a
 * file, and words the refusal when the dialog flags forbid a path. InterpretTypedName makes its
 * results absolute against the given current directory, while the other two functions work on a
 * path as they receive it. No state is kept, so the disk is asked afresh on each call.
 */
#include "platform/commdlg/typed_file_name.h"

#include <filesystem>
#include <system_error>

#include "platform/commdlg/open_file_name.h"

namespace platform {
namespace {

bool isFile(const std::filesystem::path& path)
{
    // With an error_code the query does not throw; a path that cannot be examined counts as no
    // file.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool isDirectory(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    // Inner blanks stay: " a b " has its first text at 1 and its last at 3, so 3 characters are
    // kept.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// An absolute, normalised path without a trailing separator (but for the root).
std::string absoluteFrom(const std::filesystem::path& path, const std::string& currentDirectory)
{
    // Normalising works on the text alone, so nothing has to exist: "docs/../a/" under "/home"
    // becomes "/home/a/", and the loop then drops the last slash.
    std::string normal
        = (path.is_absolute() ? path : std::filesystem::path(currentDirectory) / path).lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/')
        normal.pop_back();
    return normal;
}

} // namespace

TypedName InterpretTypedName(const std::string& typed, const std::string& currentDirectory)
{
    const std::string text = trimmed(typed);
    if (text.empty())
        return {};
    const std::filesystem::path path(text);
    const std::string last = path.filename().string();
    // For a bare "*.txt" the parent path is empty, so the directory becomes the current one.
    if (last.find_first_of("*?") != std::string::npos)
        return {TypedName::Kind::Pattern, absoluteFrom(path.parent_path(), currentDirectory), last, {}};
    const std::string absolute = absoluteFrom(path, currentDirectory);
    if (isDirectory(absolute))
        return {TypedName::Kind::Directory, absolute, {}, {}};
    return {TypedName::Kind::File, {}, {}, absolute};
}

std::string CompleteTypedFileName(const std::string& path, const std::string& defaultExtension)
{
    const std::filesystem::path typed(path);
    // A dot anywhere in the last part counts as an extension, but one in a directory name does
    // not: "a.b/notes" with "txt" becomes "a.b/notes.txt".
    if (defaultExtension.empty() || typed.filename().string().find('.') != std::string::npos || isFile(typed))
        return path;
    return path + "." + defaultExtension;
}

std::string RefusalOf(const std::string& path, DWORD flags)
{
    const std::filesystem::path chosen(path);
    const auto directory = chosen.parent_path();
    // Either flag requires the directory, and a missing directory is reported before a missing
    // file. A bare name has no parent path and passes this step.
    if ((flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !directory.empty() && !isDirectory(directory))
        return path + "\nPath not found.\nPlease verify the correct path was given.";
    if ((flags & OFN_FILEMUSTEXIST) && !isFile(chosen))
        return chosen.filename().string() + "\nFile not found.\nPlease verify the correct filename was given.";
    return {};
}

} // namespace platform
