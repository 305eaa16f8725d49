/*
 * Defines the launcher's shared globals, which start out null or zero except for ProductName.
 */
#include "launcher/shell/program_state.h"

ARRAY* AppList = nullptr;
AppData* CurrentApp = nullptr;
HWND ManagerHwnd = nullptr;
std::int16_t SettingsChanged = 0;
HICON PreviewIcon = nullptr;
HICON AppIcon = nullptr;
HINSTANCE AppInstance = nullptr;
const char* const ProductName = "Kelvane";
