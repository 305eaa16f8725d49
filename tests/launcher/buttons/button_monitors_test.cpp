// Desktop buttons on several monitors: the screen is the whole virtual desktop, a button on no
// monitor comes onto the nearest one at start and when the monitors change, without marking the
// settings changed, and a partly visible button stays where it is.
#include <vector>

#include <gtest/gtest.h>

#include "platform/host/screen.h"
#include "platform/user/monitors.h"
#include "tests/launcher/buttons/button_fixture.h"

namespace {

using platform::host::Monitor;

// Two monitors side by side: a 1024 x 768 primary with a 28-pixel panel along its bottom, and
// a taller 1280 x 1024 one on its right.
const Monitor primary{RECT{0, 0, 1024, 768}, RECT{0, 0, 1024, 740}};
const Monitor right{RECT{1024, 0, 2304, 1024}, RECT{1024, 0, 2304, 1024}};

class ButtonOnMonitors : public test::ButtonTest {
protected:
    std::vector<Monitor> monitors{primary, right};
    platform::Seam<std::vector<Monitor>()>::Override layout
        = platform::screenLayoutSeam().replace([this] { return monitors; });

    static POINT TopLeft(HWND window)
    {
        const RECT rect = WindowRectOf(window);
        return POINT{rect.left, rect.top};
    }
};

TEST_F(ButtonOnMonitors, TheScreenIsTheVirtualDesktop)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 2304);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1024);
    const RECT desktop = WindowRectOf(GetDesktopWindow());
    EXPECT_EQ(desktop.right, 2304);
    EXPECT_EQ(desktop.bottom, 1024);
}

TEST_F(ButtonOnMonitors, StartsOnAMonitorWhereverItWasSaved)
{
    struct Case {
        const char* what;
        int x, y;
        int left, top;
    };
    const Case cases[] = {
        {"on the second monitor", 1500, 900, 1500, 900},
        {"partly off the left and top edges", -20, -5, -20, -5},
        {"straddling the two monitors", 1000, 100, 1000, 100},
        {"in the gap below the shorter monitor", 100, 900, 100, 698},
        {"wholly left of every monitor", -100, 50, 0, 50},
        {"wholly above every monitor", 1500, -60, 1500, 0},
        {"beyond the virtual desktop (clamped onto it)", 3000, 2000, 2262, 982},
    };
    for (const Case& c : cases) {
        const AppData& app = AddRecord(c.what, c.x, c.y);
        const POINT at = TopLeft(ButtonOf(app));
        EXPECT_EQ(at.x, c.left) << c.what;
        EXPECT_EQ(at.y, c.top) << c.what;
        EXPECT_EQ(app.ButtonX, c.x) << c.what << ": the record keeps the saved place";
    }
    EXPECT_EQ(SettingsChanged, 0);
}

TEST_F(ButtonOnMonitors, ComesBackFromARemovedMonitorAndOnlyThen)
{
    const AppData& onRight = AddRecord("right", 1500, 500);
    const AppData& onPrimary = AddRecord("primary", 300, 300);
    const AppData& straddling = AddRecord("straddling", 1000, 100);

    // A change that leaves every button on a monitor moves none.
    monitors = {primary, Monitor{RECT{1024, 0, 2048, 768}, RECT{1024, 0, 2048, 768}}};
    platform::ScreenLayoutChanged();
    test::PumpMessages();
    EXPECT_EQ(TopLeft(ButtonOf(onRight)).x, 1500);

    monitors = {primary};
    platform::ScreenLayoutChanged();
    test::PumpMessages();
    EXPECT_EQ(TopLeft(ButtonOf(onRight)).x, 1024 - 42);
    EXPECT_EQ(TopLeft(ButtonOf(onRight)).y, 500);
    EXPECT_EQ(TopLeft(ButtonOf(onPrimary)).x, 300);
    EXPECT_EQ(TopLeft(ButtonOf(straddling)).x, 1000) << "partly visible: stays";
    EXPECT_EQ(SettingsChanged, 0) << "the next save writes the new place, as after any move";

    // A drag starts from where the button now stands.
    const HWND button = ButtonOf(onRight);
    Press(platform::MouseButton::Left, POINT{1000, 510}, button);
    MoveTo(POINT{1001, 510}, button);
    MoveTo(POINT{991, 520}, button);
    Release(platform::MouseButton::Left, POINT{991, 520}, button);
    EXPECT_EQ(TopLeft(button).x, 1024 - 42 - 10);
    EXPECT_EQ(TopLeft(button).y, 510);
}

} // namespace
