/*
 * Narrows views into the caller's path and copies the parts out only at the end, each cut to its
 * own size. C:\WINDOWS\NOTEPAD.EXE gives "C:", "\WINDOWS\", "NOTEPAD" and ".EXE".
 */
#include "launcher/applist/path_parts.h"

#include <algorithm>
#include <string_view>

#include "launcher/applist/fixed_text.h"

namespace {

constexpr std::size_t ConsideredLength = 80;

bool isSeparator(char c) { return c == '\\' || c == '/'; }

void store(std::string_view part, char* output, int size)
{
    if (output)
        CopyText(part, output, static_cast<std::size_t>(size));
}

} // namespace

void SplitPathParts(LPCSTR path, char* drive, char* directory, char* baseName, char* extension)
{
    std::string_view text(path ? path : "");
    // For an empty or all-blank path the search gives npos, which min turns into the full length,
    // leaving an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text = platform::CutToBytes(text, ConsideredLength);

    const std::size_t driveLength = text.size() >= 2 && text[1] == ':' ? 2 : 0;
    const std::string_view rest = text.substr(driveLength);

    const auto lastSeparator = std::find_if(rest.rbegin(), rest.rend(), isSeparator);
    // Counts the characters up to and including the last separator: 9 for "\WINDOWS\NOTEPAD.EXE",
    // 0 without a separator.
    const std::size_t nameStart = static_cast<std::size_t>(rest.rend() - lastSeparator);
    std::string_view directoryPart = rest.substr(0, nameStart);
    std::string_view name = rest.substr(nameStart);

    std::string_view extensionPart;
    if (name == "." || name == "..") {
        // A final "." or ".." names a directory, not a file with an extension.
        directoryPart = rest;
        name = {};
    } else if (const auto dot = name.rfind('.'); dot != std::string_view::npos) {
        // The last dot decides: "a.tar.gz" gives "a.tar" and ".gz", while ".profile" has an empty
        // base name.
        extensionPart = name.substr(dot);
        name = name.substr(0, dot);
    }

    store(text.substr(0, driveLength), drive, DriveSize);
    store(directoryPart, directory, DirectorySize);
    store(name, baseName, BaseNameSize);
    store(extensionPart, extension, ExtensionSize);
}
