#pragma once
// The standard identifiers of the open-file dialog's controls (resources/commdlg.rc).

namespace platform::open_dialog {

inline constexpr int chx1 = 0x0410; // Read Only
inline constexpr int stc1 = 0x0440; // the current directory
inline constexpr int stc2 = 0x0441; // "List Files of Type:"
inline constexpr int stc3 = 0x0442; // "File Name:"
inline constexpr int stc4 = 0x0443; // "Drives:"
inline constexpr int lst1 = 0x0460; // the files
inline constexpr int lst2 = 0x0461; // the directories
inline constexpr int cmb1 = 0x0470; // the file types
inline constexpr int cmb2 = 0x0471; // the drives
inline constexpr int edt1 = 0x0480; // the file name

} // namespace platform::open_dialog
