#pragma once
// The files the installer copies, in this order, from the current directory into the target
// directory under the same names: the launcher's program file and its help file, each with the
// permission bits it needs (less the umask), whatever the source's.

#include <sys/types.h>

#include <array>
#include <string_view>

namespace ardwick {

struct InstalledFile {
    std::string_view name;
    mode_t permissions;
};

inline constexpr std::array<InstalledFile, 2> InstalledFiles{{{"kelvane", 0755}, {"kelvane.hlp", 0644}}};

inline constexpr auto InstalledFileNames = [] {
    std::array<std::string_view, InstalledFiles.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = InstalledFiles[i].name;
    return names;
}();

} // namespace ardwick
