#pragma once
// The filter list of the open-file dialog and the file patterns in it. A list is pairs of a
// description and its patterns ("*.exe;*.com"), each text NUL-terminated, ended by an empty
// text. Patterns match as they do on the classic desktop: without regard to case, "*" for any
// run of characters, "?" for one, and a final ".*" also matching a name without an extension,
// so "*.*" lists every file.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using FileFilter = std::pair<std::string, std::string>; // description, patterns

// The pairs of a filter list, in order; a description without patterns ends it. Null gives none.
std::vector<FileFilter> ParseFilterList(const char* list);

// Whether the file name matches one pattern.
bool MatchesFilePattern(std::string_view name, std::string_view pattern);

// Whether the file name matches any pattern of a ';'-separated list; blanks round a pattern
// are not part of it.
bool MatchesFilePatterns(std::string_view name, std::string_view patterns);

// Whether the dialog lists the file at path under the patterns: its name matches one, or the
// patterns hold "*.exe" and the user may execute the file, since programs here have no extension.
bool ListsFile(const std::string& path, std::string_view patterns);

} // namespace platform
