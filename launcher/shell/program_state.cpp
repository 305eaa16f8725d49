/*
 * Gives the launcher's shared state its starting values: null handles and pointers, no unsaved
 * changes, no file stamp.
 */
#include "launcher/shell/program_state.h"

ARRAY* AppList = nullptr;
AppData* CurrentApp = nullptr;
HWND ManagerHwnd = nullptr;
std::int16_t SettingsChanged = 0;
std::optional<platform::FileStamp> SettingsFileState;
HICON PreviewIcon = nullptr;
HICON AppIcon = nullptr;
HINSTANCE AppInstance = nullptr;
const char* const ProductName = "Kelvane";
