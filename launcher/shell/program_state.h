#pragma once
// The launcher's program-wide state, through which its parts meet; defined with the application
// object (kelvane.cpp).

#include <cstdint>
#include <optional>

#include "platform/base/types.h"
#include "platform/kernel/file_stamp.h"

class ARRAY;
struct AppData;

extern ARRAY* AppList;               // the application list, in settings-file order
extern AppData* CurrentApp;          // the record whose button is being made or replaced
extern HWND ManagerHwnd;             // the manager dialog's window
extern std::int16_t SettingsChanged; // 1 when the list or a button position differs from the file
// kelvane.ini as the launcher last read or wrote it; none before the load.
extern std::optional<platform::FileStamp> SettingsFileState;
extern HICON PreviewIcon;     // the icon the icon picker's preview shows
extern HICON AppIcon;         // the program icon, ICON_1
extern HINSTANCE AppInstance; // the launcher's module instance
extern const char* const ProductName;
