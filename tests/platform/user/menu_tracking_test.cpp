// The system menu opened with Alt+Space, a click on the system-menu box or a click on a desktop
// icon: chosen with mnemonics, arrows and the mouse, and sent as WM_SYSCOMMAND; and the
// desktop's close request arriving as SC_CLOSE.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/values/messages.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/host/window_surface.h"
#include "platform/user/focus.h"
#include "platform/user/menu.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_record.h"
#include "tests/platform/user/menu_input.h"
#include "tests/support/message_pump.h"

namespace {

// Raw keys and clicks are queued for a window with a system menu, and the WM_SYSCOMMAND values its
// procedure records are compared with the expected ones. An open menu runs its own loop inside the
// test's PumpMessages call, so a test either queues all the input beforehand or sets
// whileMenuOpen, which a posted Probe runs inside that loop. The command that opens the menu is
// recorded too, ahead of the one chosen from it. Both the record and the callback are shared by
// all tests here, so the fixture resets them.
constexpr UINT SC_MOUSEMENU = 0xF090;
// Commands of the program's own menu items. They stay below 0xF000, where the system's commands
// begin.
constexpr UINT SaveSettings = 200;
constexpr UINT HelpContents = 210;
constexpr UINT Probe = WM_USER + 7;

std::vector<WPARAM> commands;
// Runs inside the menu's loop, once the menu is on the screen.
std::function<void()> whileMenuOpen;

LRESULT recordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SYSCOMMAND) {
        commands.push_back(wParam);
        // Posted before DefWindowProc opens the menu, so the message is still waiting when the
        // menu's loop starts and is delivered there. Commands chosen from the menu post nothing,
        // so the callback runs once for each opening.
        if ((wParam == SC_KEYMENU || wParam == SC_MOUSEMENU) && whileMenuOpen)
            PostMessage(window, Probe, 0, 0);
        // Recorded but not carried out, so the window outlives the tests that choose Close.
        if (wParam == SC_CLOSE)
            return 0;
    }
    if (message == Probe) {
        whileMenuOpen();
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// Finds the menu by the class name that Windows gives its menu windows. Only a visible one counts,
// and nullptr means that no menu is open, which the tests also use to check that it has closed.
HWND openMenu()
{
    for (HWND window : platform::TopLevelWindows()) {
        char name[16] = {};
        GetClassName(window, name, sizeof name);
        if (std::string(name) == "#32768" && IsWindowVisible(window))
            return window;
    }
    return nullptr;
}

RECT rectOf(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return rect;
}

// Edges of 100 and 400 give 250.
POINT centreOf(const RECT& rect) { return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

class SystemMenu : public testing::Test {
protected:
    void SetUp() override
    {
        platform::ResetMessageQueue();
        platform::SetScreenSizeForTesting(800, 600);
        commands.clear();
        whileMenuOpen = nullptr;
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = &recordingProcedure;
        windowClass.lpszClassName = "MenuTrackingTest";
        RegisterClass(&windowClass);
        window = CreateWindow("MenuTrackingTest", "Manager", WS_POPUP | WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300,
            200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        // A full window menu with three program items on top, Maximize and Size greyed.
        const HMENU menu = GetSystemMenu(window, FALSE);
        // Each insertion pushes the existing items down, so the menu begins with Restore, Save
        // Settings, Help and goes on with the standard items, ending in Close. The key tests count
        // Up and Down by this order.
        InsertMenu(menu, 0, MF_BYPOSITION | MF_STRING, SC_RESTORE, "&Restore");
        InsertMenu(menu, 1, MF_BYPOSITION | MF_STRING, SaveSettings, "&Save Settings");
        InsertMenu(menu, 2, MF_BYPOSITION | MF_STRING, HelpContents, "&Help");
        EnableMenuItem(menu, SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED);
        EnableMenuItem(menu, SC_SIZE, MF_BYCOMMAND | MF_GRAYED);
        test::PumpMessages();
        // Keys are meant for the focused window, so without this the key tests would fail for the
        // wrong reason.
        ASSERT_EQ(GetFocus(), window);
        // Drops whatever the creation and the first pump recorded.
        commands.clear();
    }
    void TearDown() override
    {
        // The callback may refer to local variables of a test that has ended, so it goes before
        // the window is destroyed.
        whileMenuOpen = nullptr;
        DestroyWindow(window);
        platform::SetScreenSizeForTesting(0, 0);
    }

    // Alt+Space, then the keys, then Esc in case the keys left the menu open.
    void chooseWithKeys(const std::vector<test::KeyPress>& keys)
    {
        // An earlier case may have chosen Minimize, so the window is restored and focused again
        // before the record is emptied. All keys are queued before the pump, and the menu's loop
        // takes them in order.
        ShowWindow(window, SW_RESTORE);
        SetFocus(window);
        commands.clear();
        test::QueueAltSpace(window);
        for (const auto& key : keys)
            test::QueueKey(window, key);
        test::QueueKey(window, {VK_ESCAPE});
        test::PumpMessages();
        EXPECT_EQ(openMenu(), nullptr) << "the menu closes";
    }

    // A point just inside the window's top left corner, worked out anew on each call from where
    // the window is now.
    POINT systemMenuBox() const
    {
        const RECT rect = rectOf(window);
        return POINT{rect.left + 4, rect.top + 4};
    }

    HWND window = nullptr;
};

struct KeyCase {
    const char* name;
    std::vector<test::KeyPress> keys;
    std::vector<WPARAM> expected; // after SC_KEYMENU
};

TEST_F(SystemMenu, KeysChooseTheItemAndItsCommandArrivesAsWmSysCommand)
{
    // The highlight starts on Restore. Up wraps to Close, a second Up skips the separator and
    // stops on a greyed item, and a third reaches Minimize. So greyed items can be highlighted,
    // but Enter on one sends nothing. The H held with Alt carries no text, so the mnemonic has to
    // be found from the key itself.
    const test::KeyPress down{VK_DOWN}, up{VK_UP}, enter{VK_RETURN};
    const std::vector<KeyCase> cases{
        {"S: the first enabled item with that mnemonic", {{'S', "s"}}, {SaveSettings}},
        {"H", {{'H', "h"}}, {HelpContents}},
        {"C", {{'C', "c"}}, {SC_CLOSE}},
        {"letter held with Alt", {{'H', "", true}}, {HelpContents}},
        {"X names a greyed item", {{'X', "x"}}, {}},
        {"Q names no item", {{'Q', "q"}}, {}},
        {"Enter takes the first item, highlighted on opening", {enter}, {SC_RESTORE}},
        {"Down Down Enter", {down, down, enter}, {HelpContents}},
        {"Up wraps to the last item", {up, enter}, {SC_CLOSE}},
        {"Up over the separator", {up, up, up, enter}, {SC_MINIMIZE}},
        {"Enter on a greyed item", {up, up, enter}, {}},
        {"Esc", {}, {}},
    };
    for (const auto& c : cases) {
        chooseWithKeys(c.keys);
        std::vector<WPARAM> expected{SC_KEYMENU};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(commands, expected) << c.name;
    }
}

TEST_F(SystemMenu, OpensBelowTheSystemMenuBoxInTheClassicLookWithoutTakingTheFocus)
{
    // Shows that the callback ran to the checks. A failed assertion inside the lambda leaves only
    // the lambda, and if Probe never came nothing in it would fail.
    bool checked = false;
    whileMenuOpen = [&] {
        const HWND menu = openMenu();
        ASSERT_NE(menu, nullptr);
        checked = true;
        // The client area's origin in screen coordinates is where the menu's top left corner must
        // be, directly under the caption.
        POINT client{0, 0};
        ClientToScreen(window, &client);
        const RECT rect = rectOf(menu);
        EXPECT_EQ(rect.left, client.x);
        EXPECT_EQ(rect.top, client.y);
        EXPECT_EQ(GetActiveWindow(), window);
        EXPECT_EQ(GetFocus(), window);

        // Paints the menu now, so that the snapshot does not catch it before its first painting.
        UpdateWindow(menu);
        const platform::Image pixels = platform::FindWindowRecord(menu)->surface->snapshot();
        // Masks off the top byte, leaving red, green and blue to compare.
        const auto rgb = [&](int x, int y) { return pixels.at(x, y) & 0xFFFFFF; };
        EXPECT_EQ(rgb(0, 0), 0x000000u) << "black border";
        EXPECT_EQ(rgb(3, 3), 0x000080u) << "the first item is highlighted";
        // As far from the bottom edge as the point before is from the top: with rows 0 to height -
        // 1, height - 4 lies three above the last.
        EXPECT_EQ(rgb(3, pixels.height - 4), 0xFFFFFFu) << "the last item is not";
        int grey = 0, black = 0, white = 0;
        // Leaves out the outermost pixels, so the black border cannot pass for text or the
        // separator.
        for (int y = 1; y < pixels.height - 1; ++y)
            for (int x = 1; x < pixels.width - 1; ++x) {
                grey += rgb(x, y) == 0x808080;
                black += rgb(x, y) == 0x000000;
                white += rgb(x, y) == 0xFFFFFF;
            }
        EXPECT_GT(grey, 0) << "greyed items";
        EXPECT_GT(black, 0) << "text and separator";
        EXPECT_GT(white, 0) << "background and highlighted text";
        // Gives the menu's loop the key that ends it, so the pump outside can return.
        test::QueueKey(window, {VK_ESCAPE});
    };
    test::QueueClick(window, systemMenuBox(), 1000);
    test::PumpMessages();
    EXPECT_TRUE(checked);
    EXPECT_EQ(commands, std::vector<WPARAM>{SC_MOUSEMENU});
    EXPECT_EQ(openMenu(), nullptr);
}

TEST_F(SystemMenu, AClickOnAnItemChoosesItAndAPressOutsideClosesTheMenu)
{
    whileMenuOpen = [&] {
        const RECT rect = rectOf(openMenu());
        // Twenty pixels in and five down is on the first item, Restore.
        test::QueueClick(window, POINT{rect.left + 20, rect.top + 5});
    };
    test::QueueAltSpace(window);
    test::PumpMessages();
    EXPECT_EQ(commands, (std::vector<WPARAM>{SC_KEYMENU, SC_RESTORE}));

    commands.clear();
    whileMenuOpen = [&] {
        const RECT rect = rectOf(openMenu());
        // Forty pixels beyond the bottom right corner, so the press misses the menu.
        test::QueueClick(window, POINT{rect.right + 40, rect.bottom + 40});
    };
    test::QueueAltSpace(window);
    test::PumpMessages();
    EXPECT_EQ(commands, std::vector<WPARAM>{SC_KEYMENU});
    EXPECT_EQ(openMenu(), nullptr);
}

TEST_F(SystemMenu, ADoubleClickOnTheSystemMenuBoxCloses)
{
    // The second click comes at 1100, shortly after the one at 1000 and on the same spot, so the
    // two make a double-click. It is queued from inside the menu's loop because the first click
    // has already opened the menu.
    whileMenuOpen = [&] { test::QueueClick(window, systemMenuBox(), 1100); };
    test::QueueClick(window, systemMenuBox(), 1000);
    test::PumpMessages();
    EXPECT_EQ(commands, (std::vector<WPARAM>{SC_MOUSEMENU, SC_CLOSE}));
    EXPECT_EQ(openMenu(), nullptr);
}

TEST_F(SystemMenu, ADesktopIconOpensItsMenuAboveItAndRestoresFromItOrOnADoubleClick)
{
    ShowWindow(window, SW_MINIMIZE);
    test::PumpMessages();
    const RECT icon = rectOf(window);

    // On the desktop the menu goes above the icon: its bottom edge meets the icon's top edge and
    // their left edges line up.
    whileMenuOpen = [&] {
        const RECT rect = rectOf(openMenu());
        EXPECT_EQ(rect.left, icon.left);
        EXPECT_EQ(rect.bottom, icon.top);
        test::QueueKey(window, {'R', "r"});
    };
    test::QueueClick(window, centreOf(icon), 2000);
    test::PumpMessages();
    EXPECT_EQ(commands, (std::vector<WPARAM>{SC_MOUSEMENU, SC_RESTORE}));
    EXPECT_FALSE(IsIconic(window));

    ShowWindow(window, SW_MINIMIZE);
    test::PumpMessages();
    commands.clear();
    // These clicks are stamped 3000 and 3100, well after the earlier one at 2000, so they pair
    // with each other and not with it. The icon's place is read while the menu is open, before the
    // window is restored.
    whileMenuOpen = [&] { test::QueueClick(window, centreOf(rectOf(window)), 3100); };
    test::QueueClick(window, centreOf(rectOf(window)), 3000);
    test::PumpMessages();
    EXPECT_EQ(commands, (std::vector<WPARAM>{SC_MOUSEMENU, SC_RESTORE}));
    EXPECT_FALSE(IsIconic(window));
}

TEST_F(SystemMenu, AClickSoonAfterADoubleClickRestoredAndTheWindowWasMinimisedOpensTheMenu)
{
    // The double-click's second press closes the menu that its first click opened; the first
    // click must not stay on record to pair with the next press on the icon, which would restore
    // the window again at once (and, clicked on in quick succession, flip it back and forth).
    ShowWindow(window, SW_MINIMIZE);
    test::PumpMessages();
    // Taken once and used again for the third click, so the window has to minimise to the same
    // place both times.
    const POINT icon = centreOf(rectOf(window));
    whileMenuOpen = [&] { test::QueueClick(window, icon, 1100); };
    test::QueueClick(window, icon, 1000);
    test::PumpMessages();
    ASSERT_EQ(commands, (std::vector<WPARAM>{SC_MOUSEMENU, SC_RESTORE}));
    ASSERT_FALSE(IsIconic(window));

    ShowWindow(window, SW_MINIMIZE);
    test::PumpMessages();
    commands.clear();
    whileMenuOpen = [&] { test::QueueKey(window, {VK_ESCAPE, ""}); };
    // Only 200 after the second press and 300 after the first, so close that a click left on
    // record would pair with it. One SC_MOUSEMENU and a window that is still an icon show that it
    // counted as a first click.
    test::QueueClick(window, icon, 1300);
    test::PumpMessages();
    EXPECT_EQ(commands, std::vector<WPARAM>{SC_MOUSEMENU});
    EXPECT_TRUE(IsIconic(window));
}

TEST_F(SystemMenu, ShiftF10AndTheMenuKeyOpenItWhereTheWindowHasOne)
{
    // The fourth argument is Shift, so the first opener is Shift+F10 and the second the menu key
    // alone.
    for (const test::KeyPress& opener : {test::KeyPress{VK_F10, "", false, true}, test::KeyPress{VK_APPS}}) {
        commands.clear();
        test::QueueKey(window, opener);
        test::QueueKey(window, {'S', "s"});
        test::PumpMessages();
        EXPECT_EQ(commands, (std::vector<WPARAM>{SC_KEYMENU, SaveSettings})) << opener.virtualKey;
    }

    // F10 alone opens nothing; neither key does anything in a window without a system menu.
    commands.clear();
    test::QueueKey(window, {VK_F10});
    test::PumpMessages();
    EXPECT_TRUE(commands.empty());
    // A caption without WS_SYSMENU gives no system menu. The window shares the class, so anything
    // it received would land in the same record.
    const HWND plain = CreateWindow("MenuTrackingTest", "", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 100, 50, nullptr,
        nullptr, nullptr, nullptr);
    SetActiveWindow(plain);
    test::QueueKey(plain, {VK_F10, "", false, true});
    test::QueueKey(plain, {VK_APPS});
    test::PumpMessages();
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(openMenu(), nullptr);
    DestroyWindow(plain);
}

TEST_F(SystemMenu, TheDesktopsCloseRequestAndAltF4ArriveAsScClose)
{
    platform::InputEvent closeRequest;
    closeRequest.kind = platform::InputKind::CloseRequest;
    closeRequest.window = window;
    platform::QueueInput(closeRequest);
    test::PumpMessages();
    EXPECT_EQ(commands, std::vector<WPARAM>{SC_CLOSE});

    commands.clear();
    // Alt+F4 passes through DefWindowProc, which turns it into the same command that the desktop's
    // request gives.
    test::QueueKey(window, {VK_F4, "", true});
    test::PumpMessages();
    EXPECT_EQ(commands, std::vector<WPARAM>{SC_CLOSE});

    // Goes straight to the default processing, since the window's own procedure swallows SC_CLOSE.
    DefWindowProc(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(window)) << "default processing closes the window";
    // The window is already gone, so TearDown must not be left with its old handle.
    window = nullptr;
}

} // namespace
