#pragma once
// How a resource script finds the files it names (an #include, an icon file): by file name
// among the files embedded with it. Yields the file's contents, or nothing.

#include <functional>
#include <optional>
#include <string_view>

namespace platform {

using ScriptFileLookup = std::function<std::optional<std::string_view>(std::string_view fileName)>;

} // namespace platform
