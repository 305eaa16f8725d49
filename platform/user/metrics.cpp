#include "platform/user/metrics.h"

#include "platform/base/values/system.h"
#include "platform/user/monitors.h"
#include "platform/user/rect.h"

namespace platform {
namespace {

SIZE testScreen;

} // namespace

void SetScreenSizeForTesting(int width, int height) { testScreen = SIZE{width, height}; }

SIZE ScreenSizeForTesting() { return testScreen; }

} // namespace platform

int GetSystemMetrics(int index)
{
    switch (index) {
    // The whole virtual desktop, every monitor, so that windows on any monitor stay where they are.
    case SM_CXSCREEN: return platform::Width(platform::VirtualDesktopRect());
    case SM_CYSCREEN: return platform::Height(platform::VirtualDesktopRect());
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CYCAPTION: return 20;
    case SM_CXSIZE:
    case SM_CYSIZE: return 18;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    default: return 0;
    }
}
