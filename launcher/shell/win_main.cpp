#include "launcher/shell/win_main.h"

#include "launcher/shell/kelvane.h"
#include "launcher/shell/program_state.h"

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand)
{
    // Only one launcher runs at a time; a second start quietly leaves the first alone.
    if (previousInstance)
        return 0;
    TKelvane application(ProductName, instance, previousInstance, commandLine, showCommand);
    application.Run();
    return application.Status;
}
