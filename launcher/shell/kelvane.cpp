/*
 * Starts the launcher and holds its shared state. WinMain builds the application object on its own
 * stack, runs it and returns its Status, while InitMainWindow, an override of the TApplication
 * method, supplies the host window. The shared pointers begin null and SettingsFileState empty.
 */
#include "launcher/shell/kelvane.h"

#include "launcher/shell/main_window.h"
#include "launcher/shell/program_state.h"
#include "platform/kernel/module.h"

// The program-wide state of program_state.h.
ARRAY* AppList = nullptr;
AppData* CurrentApp = nullptr;
HWND ManagerHwnd = nullptr;
std::int16_t SettingsChanged = 0;
std::optional<platform::FileStamp> SettingsFileState;
HICON PreviewIcon = nullptr;
HICON AppIcon = nullptr;
HINSTANCE AppInstance = nullptr;
// The pointer itself is const, which alone would keep it private to this source; the extern
// declaration in program_state.h gives it external linkage.
const char* const ProductName = "Kelvane";

TKelvane::TKelvane(LPCSTR name, HINSTANCE instance, HINSTANCE previousInstance, LPCSTR commandLine, int showCommand)
    : TApplication(name, instance, previousInstance, commandLine, showCommand)
{
}

TKelvane::~TKelvane() = default;

void TKelvane::InitMainWindow()
{
    SetHandleCount(127);
    SetMainWindow(new TMainWindow(nullptr, "Kelvane"));
}

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand)
{
    // Only one launcher runs at a time; a second start quietly leaves the first alone.
    if (previousInstance)
        return 0;
    TKelvane application(ProductName, instance, previousInstance, commandLine, showCommand);
    application.Run();
    return application.Status;
}
