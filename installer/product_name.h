#pragma once
// The installer's name: its window class, its main window's title and the caption of every
// message box it shows.

namespace ardwick {

inline constexpr char ProductName[] = "Tollis";

} // namespace ardwick
