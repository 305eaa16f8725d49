#pragma once
// What the open-file dialog makes of the name the user accepted: the default extension, and the
// checks that OFN_PATHMUSTEXIST and OFN_FILEMUSTEXIST ask for.

#include <string>

#include "platform/base/types.h"

namespace platform {

// The file meant by a path the user typed or picked: the path itself when it names an existing
// file or its name has an extension; otherwise the path with the default extension (given
// without its dot) appended. Host programs have no extension, so an existing name is kept.
std::string CompleteTypedFileName(const std::string& path, const std::string& defaultExtension);

// Why the dialog must not take the path under the flags (a text to show the user), or an
// empty text when it may.
std::string RefusalOf(const std::string& path, DWORD flags);

} // namespace platform
