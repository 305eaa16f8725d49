#include "platform/user/metrics.h"

#include "platform/host/screen.h"
#include "platform/base/values/system.h"

namespace platform {
namespace {

SIZE testScreen;

} // namespace

void SetScreenSizeForTesting(int width, int height) { testScreen = SIZE{width, height}; }

} // namespace platform

int GetSystemMetrics(int index)
{
    const auto screen = [](bool width) {
        const SIZE forced = platform::testScreen;
        if (forced.cx > 0 && forced.cy > 0)
            return width ? forced.cx : forced.cy;
        const SIZE real = platform::host::PrimaryScreenSize();
        return width ? real.cx : real.cy;
    };
    switch (index) {
    case SM_CXSCREEN: return screen(true);
    case SM_CYSCREEN: return screen(false);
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
