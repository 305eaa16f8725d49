#include "launcher/applist/program_names.h"

#include <string_view>

#include "launcher/applist/fixed_text.h"
#include "launcher/applist/path_parts.h"

void DefaultTitle(LPCSTR programPath, LPSTR title)
{
    SplitPathParts(programPath, nullptr, nullptr, title, nullptr);
    if (title[0] == '\0')
        return;
    for (char* c = title + 1; *c != '\0'; ++c) {
        if (*c >= 'A' && *c <= 'Z')
            *c = static_cast<char>(*c - 'A' + 'a');
    }
}

void ProgramDirectory(LPCSTR programPath, LPSTR directory)
{
    // The same split as SplitPathParts, without its DOS limits on the path (80 characters) and
    // the directory (65): a longer directory, common here, would otherwise start programs in a
    // directory that does not exist.
    std::string_view path(programPath);
    path.remove_prefix(std::min(path.find_first_not_of(' '), path.size()));
    const auto lastSeparator = path.find_last_of("\\/");
    const bool hasDrive = path.size() >= 2 && path[1] == ':';
    const auto nameStart = lastSeparator != std::string_view::npos ? lastSeparator + 1 : (hasDrive ? 2 : 0);
    const auto name = path.substr(nameStart);
    // A final "." or ".." names a directory, not a program.
    const auto result = name == "." || name == ".." ? path : path.substr(0, nameStart);
    CopyText(result, directory, PathBufferSize);
}
