#include "platform/user/metrics.h"

#include "platform/base/values/system.h"
#include "platform/host/scale.h"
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
    // Sizes at the toolkit's scale factor, in whole device pixels: a dialog frame is a border
    // line, a band and a line, each as wide as a border.
    case SM_CXICON:
    case SM_CYICON: return platform::host::ScaledLength(32);
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
    case SM_CXFRAME:
    case SM_CYFRAME: return platform::host::ScaledLength(4);
    case SM_CXBORDER:
    case SM_CYBORDER: return platform::host::ScaledLength(1);
    case SM_CYCAPTION: return platform::host::ScaledLength(20);
    case SM_CXSIZE:
    case SM_CYSIZE: return platform::host::ScaledLength(18);
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return platform::host::ScaledLength(4);
    default: return 0;
    }
}
