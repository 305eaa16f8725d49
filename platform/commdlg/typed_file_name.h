#pragma once
// What the open-file dialog makes of the text typed into its file name field: a pattern that
// filters the list, a directory to go to, or a file; and, for a file, the default extension and
// the checks that OFN_PATHMUSTEXIST and OFN_FILEMUSTEXIST ask for.

#include <string>

#include "platform/base/types.h"

namespace platform {

struct TypedName {
    enum class Kind {
        Nothing,   // blank
        Pattern,   // a last part with "*" or "?": list what it matches, in directory
        Directory, // an existing directory: go there
        File,      // anything else: the file at path
    };
    Kind kind = Kind::Nothing;
    std::string directory; // Pattern and Directory: where to list (absolute, normalised)
    std::string pattern;   // Pattern
    std::string path;      // File: absolute, normalised
};

// The meaning of the typed text; relative names are taken from the current directory.
TypedName InterpretTypedName(const std::string& typed, const std::string& currentDirectory);

// The file meant by a path the user typed or picked: the path itself when it names an existing
// file or its name has an extension; otherwise the path with the default extension (given
// without its dot) appended. Host programs have no extension, so an existing name is kept.
std::string CompleteTypedFileName(const std::string& path, const std::string& defaultExtension);

// Why the dialog must not take the path under the flags (a text to show the user), or an
// empty text when it may.
std::string RefusalOf(const std::string& path, DWORD flags);

} // namespace platform
