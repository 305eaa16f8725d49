#pragma once
// The files the installer copies, in this order, from the current directory into the target
// directory under the same names: the launcher's program file and its help file.

#include <array>
#include <string_view>

namespace ardwick {

inline constexpr std::array<std::string_view, 2> InstalledFiles{"kelvane", "kelvane.hlp"};

} // namespace ardwick
