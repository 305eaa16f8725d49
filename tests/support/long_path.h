#pragma once
// Paths longer than one file-name component may be: made of components of at most 200 bytes, so
// that real directories of such a length can be made.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>

namespace test {

// base, then components of fill characters, making a path of exactly length bytes (length is
// greater than base's length + 1).
inline std::filesystem::path LongPathUnder(const std::filesystem::path& base, std::size_t length, char fill)
{
    std::filesystem::path path = base;
    while (path.string().size() + 1 < length) {
        const std::size_t room = length - path.string().size() - 1;
        // Never leave a remainder of 0 for the last component.
        const std::size_t component = room > 200 ? std::min<std::size_t>(room - 1, 200) : room;
        path /= std::string(component, fill);
    }
    return path;
}

} // namespace test
