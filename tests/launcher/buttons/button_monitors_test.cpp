// Desktop buttons on several monitors: the screen is the whole virtual desktop; a button is shown
// wholly inside the work area of its monitor, buttons whose monitor is gone keep their
// arrangement on the nearest one and come back when it returns, and none of it changes a saved
// place or marks the settings changed.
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
// The 256 rows below the primary, from 768 to 1024, belong to the virtual desktop but to no
// monitor.
const Monitor right{RECT{1024, 0, 2304, 1024}, RECT{1024, 0, 2304, 1024}};

class ButtonOnMonitors : public test::ButtonTest {
protected:
    // The replaced layout function returns this vector's present content on each call, so
    // assigning to it changes the answer. Buttons already shown move only after the change has
    // been announced and the messages have been handled, which changeMonitors does.
    std::vector<Monitor> monitors{primary, right};
    platform::Seam<std::vector<Monitor>()>::Override layout
        = platform::screenLayoutSeam().replace([this] { return monitors; });

    static POINT TopLeft(HWND window)
    {
        const RECT rect = WindowRectOf(window);
        return POINT{rect.left, rect.top};
    }

    void changeMonitors(std::vector<Monitor> now)
    {
        // The new layout is stored before it is announced, so code that asks for it in response
        // gets the new one. Handling the messages here lets callers check the buttons' places
        // straight away.
        monitors = std::move(now);
        platform::ScreenLayoutChanged();
        test::PumpMessages();
    }
};

TEST_F(ButtonOnMonitors, TheScreenIsTheVirtualDesktop)
{
    // The width is the sum 1024 + 1280, and the height is that of the taller monitor.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 2304);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1024);
    const RECT desktop = WindowRectOf(GetDesktopWindow());
    EXPECT_EQ(desktop.right, 2304);
    EXPECT_EQ(desktop.bottom, 1024);
}

TEST_F(ButtonOnMonitors, StartsWhollyInsideAWorkAreaWhereverItWasSaved)
{
    struct Case {
        const char* what;
        int x, y;
        int left, top;
    };
    // A button is 42 pixels wide and high, so the panel row ends at 740 - 42 = 698. At x 1000 it
    // has 24 columns on the primary and 18 on the second monitor, so it moves to 1024 - 42 = 982;
    // at 1010 the shares are 14 and 28, so it moves to 1024. Folding subtracts or adds work area
    // sizes: 900 - 740 = 160, -100 + 1024 = 924, and 3000 - 1280 = 1720 with 2000 - 1024 = 976.
    const Case cases[] = {
        {"on the second monitor", 1500, 900, 1500, 900},
        {"partly off the left and top edges", -20, -5, 0, 0},
        {"partly under the panel", 620, 730, 620, 698},
        {"straddling the two monitors, mostly on the primary", 1000, 100, 982, 100},
        {"straddling the two monitors, mostly on the second", 1010, 100, 1024, 100},
        {"in the gap below the shorter monitor (folded by its height)", 100, 900, 100, 160},
        {"wholly left of every monitor (folded by its width)", -100, 50, 924, 50},
        {"beyond the virtual desktop", 3000, 2000, 1720, 976},
    };
    for (const Case& c : cases) {
        const AppData& app = AddRecord(c.what, c.x, c.y);
        const POINT at = TopLeft(ButtonOf(app));
        EXPECT_EQ(at.x, c.left) << c.what;
        EXPECT_EQ(at.y, c.top) << c.what;
        EXPECT_EQ(app.ButtonX, c.x) << c.what << ": the record keeps the saved place";
        EXPECT_EQ(app.ButtonY, c.y) << c.what;
    }
    EXPECT_EQ(SettingsChanged, 0);
}

TEST_F(ButtonOnMonitors, ButtonsOffARemovedMonitorKeepTheirArrangementAndComeBackWithIt)
{
    const AppData& first = AddRecord("first", 1500, 500);
    const AppData& second = AddRecord("second", 1700, 500);
    const AppData& below = AddRecord("below", 1500, 900);
    const AppData& onPrimary = AddRecord("primary", 300, 300);
    const AppData& straddling = AddRecord("straddling", 1000, 100);

    // A change that leaves every saved place on a monitor moves nothing.
    changeMonitors({primary, Monitor{RECT{1024, 0, 2048, 768}, RECT{1024, 0, 2048, 768}}});
    EXPECT_EQ(TopLeft(ButtonOf(first)).x, 1500);

    changeMonitors({primary});
    struct Expected {
        const AppData& app;
        int left, top;
    };
    // Folding by the primary's work area gives 1500 - 1024 = 476 and 1700 - 1024 = 676, so the two
    // buttons stay 200 pixels apart. The lower one goes to 900 - 740 = 160, using the height
    // without the panel.
    const Expected pushed[] = {
        {first, 476, 500},
        {second, 676, 500},
        {below, 476, 160},
        {onPrimary, 300, 300},
        {straddling, 982, 100},
    };
    for (const Expected& e : pushed) {
        EXPECT_EQ(TopLeft(ButtonOf(e.app)).x, e.left) << e.app.Title << " without the second monitor";
        EXPECT_EQ(TopLeft(ButtonOf(e.app)).y, e.top) << e.app.Title << " without the second monitor";
    }
    EXPECT_EQ(SettingsChanged, 0);

    // The places are worked out again from the records and not from where the buttons stand: 476
    // is a valid place on the primary, so a button judged by it would stay there.
    changeMonitors({primary, right});
    const Expected back[] = {
        {first, 1500, 500},
        {second, 1700, 500},
        {below, 1500, 900},
        {onPrimary, 300, 300},
        {straddling, 982, 100},
    };
    for (const Expected& e : back) {
        EXPECT_EQ(TopLeft(ButtonOf(e.app)).x, e.left) << e.app.Title << " with the second monitor back";
        EXPECT_EQ(TopLeft(ButtonOf(e.app)).y, e.top) << e.app.Title << " with the second monitor back";
        // Only the straddling button is shown away from its saved place: it stands at 982 while
        // its record holds 1000.
        EXPECT_EQ(e.app.ButtonX, e.left == 982 ? 1000 : e.left) << e.app.Title << ": the saved place is kept";
    }
    EXPECT_EQ(SettingsChanged, 0);
}

TEST_F(ButtonOnMonitors, ADragOfAPushedButtonStartsWhereItStandsAndSavesTheDrop)
{
    AppData& app = AddRecord("right", 1500, 500);
    changeMonitors({primary});
    const HWND button = ButtonOf(app);
    ASSERT_EQ(TopLeft(button).x, 476);
    Press(platform::MouseButton::Left, POINT{480, 510}, button);
    // The first move fixes the grip, not the press: 481 - 476 = 5 columns and 510 - 500 = 10 rows
    // into the button. The drop at 471, 520 therefore puts the corner at 466, 510; a grip taken at
    // the press would give 467.
    MoveTo(POINT{481, 510}, button);
    MoveTo(POINT{471, 520}, button);
    Release(platform::MouseButton::Left, POINT{471, 520}, button);
    EXPECT_EQ(TopLeft(button).x, 466);
    EXPECT_EQ(TopLeft(button).y, 510);
    // The drop replaces the saved 1500, so the second monitor's return has nothing to bring the
    // button back to.
    EXPECT_EQ(app.ButtonX, 466);
    EXPECT_EQ(app.ButtonY, 510);

    changeMonitors({primary, right});
    EXPECT_EQ(TopLeft(button).x, 466) << "the new saved place is on the primary: it stays";
}

TEST_F(ButtonOnMonitors, ADropPartlyOffAMonitorStaysThereWhenTheMonitorsChange)
{
    AppData& app = AddRecord("edge", 900, 300);
    const HWND button = ButtonOf(app);
    Press(platform::MouseButton::Left, POINT{910, 310}, button);
    MoveTo(POINT{910, 310}, button);
    MoveTo(POINT{910, -10}, button);
    Release(platform::MouseButton::Left, POINT{910, -10}, button);
    // The grip is 10 rows into the button, so a pointer at -10 puts its top at -20.
    ASSERT_EQ(TopLeft(button).y, -20) << "a drop is not clamped";
    ASSERT_EQ(app.ButtonY, -20);
    // A record added with such a place would be moved in to 0. A button dropped there is left
    // alone when the other monitor changes.
    changeMonitors({primary, Monitor{RECT{1024, 0, 2048, 768}, RECT{1024, 0, 2048, 768}}});
    EXPECT_EQ(TopLeft(button).y, -20);
}

} // namespace
