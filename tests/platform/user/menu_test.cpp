// Menu items: the standard system menu of a window, items inserted by position, greyed by
// command or position, and read back.
#include "platform/user/menu.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"

namespace {

// Exercises menu functions on the system menu that a window gets from its style. Every test starts
// with a new overlapped window and thus an unchanged menu of seven items, then looks items up
// either by position or by command. Inserted items shift the positions of those after them, so the
// expected indices follow from the order of the calls. The final test follows the menu's lifetime
// through a revert and the window's destruction.
constexpr UINT SaveSettings = 200;
constexpr UINT HelpContents = 210;

class Menus : public testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = &DefWindowProc;
        windowClass.lpszClassName = "MenuTest";
        RegisterClass(&windowClass);
        // WS_OVERLAPPEDWINDOW includes the system menu, the sizing border and both the minimise
        // and maximise boxes, so the menu gets its full set of commands.
        window = CreateWindow("MenuTest", "menus", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr, nullptr, nullptr,
            nullptr);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { DestroyWindow(window); }

    static std::string text(HMENU menu, UINT item, UINT flags)
    {
        // Zero-filled, so an item without text, such as a separator, reads as an empty string.
        std::array<char, 64> buffer{};
        GetMenuString(menu, item, buffer.data(), static_cast<int>(buffer.size()), flags);
        return buffer.data();
    }

    HWND window = nullptr;
};

TEST_F(Menus, SystemMenuHoldsTheStandardWindowCommands)
{
    const HMENU menu = GetSystemMenu(window, FALSE);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetSystemMenu(window, FALSE), menu) << "one menu per window, kept";
    // The separator has the identifier 0 and no text. The tab in the last entry divides the label
    // from its shortcut.
    const std::array<std::pair<UINT, const char*>, 7> expected{
        {{SC_RESTORE, "&Restore"}, {SC_MOVE, "&Move"}, {SC_SIZE, "&Size"}, {SC_MINIMIZE, "Mi&nimize"},
            {SC_MAXIMIZE, "Ma&ximize"}, {0, ""}, {SC_CLOSE, "&Close\tAlt+F4"}}};
    ASSERT_EQ(GetMenuItemCount(menu), 7);
    for (UINT i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(GetMenuItemID(menu, static_cast<int>(i)), expected[i].first) << i;
        EXPECT_EQ(text(menu, i, MF_BYPOSITION), expected[i].second) << i;
    }
    EXPECT_EQ(GetMenuState(menu, 5, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_EQ(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND), MF_ENABLED);
}

TEST_F(Menus, ADialogsSystemMenuOffersOnlyMoveAndClose)
{
    // Without a sizing border or minimise and maximise boxes, the commands that depend on them are
    // left out, and three items remain.
    const HWND dialog = CreateWindow("MenuTest", "dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 50, 50, nullptr,
        nullptr, nullptr, nullptr);
    const HMENU menu = GetSystemMenu(dialog, FALSE);
    ASSERT_EQ(GetMenuItemCount(menu), 3);
    EXPECT_EQ(GetMenuItemID(menu, 0), static_cast<UINT>(SC_MOVE));
    EXPECT_EQ(GetMenuState(menu, 1, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_EQ(GetMenuItemID(menu, 2), static_cast<UINT>(SC_CLOSE));
    DestroyWindow(dialog);
}

TEST_F(Menus, OnlyWindowsWithASystemMenuHaveOne)
{
    const HWND plain
        = CreateWindow("MenuTest", "", WS_POPUP | WS_CAPTION, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(GetSystemMenu(plain, FALSE), nullptr);
    DestroyWindow(plain);
    EXPECT_EQ(GetSystemMenu(nullptr, FALSE), nullptr);
}

TEST_F(Menus, ProgramItemsGoInByPositionAboveTheSystemItems)
{
    const HMENU menu = GetSystemMenu(window, FALSE);
    // The same command may appear twice: this copy takes position 0, and the standard Restore ends
    // up at position 3 after three insertions.
    EXPECT_TRUE(InsertMenu(menu, 0, MF_BYPOSITION | MF_STRING, SC_RESTORE, "&Restore"));
    EXPECT_TRUE(InsertMenu(menu, 1, MF_BYPOSITION | MF_STRING, SaveSettings, "&Save Settings"));
    EXPECT_TRUE(InsertMenu(menu, 2, MF_BYPOSITION | MF_STRING, HelpContents, "&Help"));
    ASSERT_EQ(GetMenuItemCount(menu), 10);
    EXPECT_EQ(GetMenuItemID(menu, 0), SC_RESTORE);
    EXPECT_EQ(GetMenuItemID(menu, 1), SaveSettings);
    EXPECT_EQ(GetMenuItemID(menu, 2), HelpContents);
    EXPECT_EQ(GetMenuItemID(menu, 3), SC_RESTORE);
    EXPECT_EQ(text(menu, SaveSettings, MF_BYCOMMAND), "&Save Settings");

    // The menu has ten items, so position 99 becomes index 10 and the item appended next gets
    // index 11.
    EXPECT_TRUE(InsertMenu(menu, 99, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr)) << "past the end appends";
    EXPECT_TRUE(AppendMenu(menu, MF_STRING, 300, "&Last"));
    EXPECT_EQ(GetMenuState(menu, 10, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_EQ(GetMenuItemID(menu, 11), 300u);

    // By command, the new item goes in front of the one named. Close had moved from position 6 to
    // 9, so the new item takes 9 and Close moves on to 10.
    EXPECT_TRUE(InsertMenu(menu, SC_CLOSE, MF_BYCOMMAND | MF_STRING, 301, "Before close"));
    EXPECT_EQ(GetMenuItemID(menu, 9), 301u);
    // Unlike a position past the end, an unknown command does not append; the insertion fails. So
    // does a string item without a string.
    EXPECT_FALSE(InsertMenu(menu, 999, MF_BYCOMMAND | MF_STRING, 302, "nowhere"));
    EXPECT_FALSE(InsertMenu(menu, 0, MF_BYPOSITION | MF_STRING, 303, nullptr));
}

TEST_F(Menus, ItemsAreGreyedByCommandOrPositionAndReportTheirPreviousState)
{
    const HMENU menu = GetSystemMenu(window, FALSE);
    // The result is the state before the call, so greying Maximize a second time below reports
    // MF_GRAYED where this first call reports MF_ENABLED.
    EXPECT_EQ(EnableMenuItem(menu, SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED), static_cast<BOOL>(MF_ENABLED));
    EXPECT_EQ(EnableMenuItem(menu, SC_SIZE, MF_BYCOMMAND | MF_GRAYED), static_cast<BOOL>(MF_ENABLED));
    EXPECT_EQ(EnableMenuItem(menu, SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED), static_cast<BOOL>(MF_GRAYED));
    EXPECT_EQ(GetMenuState(menu, SC_MAXIMIZE, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(GetMenuState(menu, 2, MF_BYPOSITION), MF_GRAYED) << "Size";

    // Position 4 is Maximize, so this undoes by position what was done by command.
    EXPECT_EQ(EnableMenuItem(menu, 4, MF_BYPOSITION | MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
    EXPECT_EQ(GetMenuState(menu, SC_MAXIMIZE, MF_BYCOMMAND), MF_ENABLED);

    EXPECT_EQ(EnableMenuItem(menu, 12345, MF_BYCOMMAND | MF_GRAYED), -1);
    // Seven items occupy positions 0 to 6, so 7 is the first invalid one.
    EXPECT_EQ(EnableMenuItem(menu, 7, MF_BYPOSITION | MF_GRAYED), -1);
    EXPECT_EQ(EnableMenuItem(nullptr, SC_CLOSE, MF_GRAYED), -1);
}

TEST_F(Menus, ReadingMissingItemsFailsAndTextIsCutToTheBuffer)
{
    const HMENU menu = GetSystemMenu(window, FALSE);
    EXPECT_EQ(GetMenuItemID(menu, 7), 0xFFFFFFFFu);
    EXPECT_EQ(GetMenuItemID(menu, -1), 0xFFFFFFFFu);
    EXPECT_EQ(GetMenuState(menu, 12345, MF_BYCOMMAND), 0xFFFFFFFFu);
    std::array<char, 4> small{};
    // Four bytes hold three characters and the terminator; the returned length leaves the
    // terminator out.
    EXPECT_EQ(GetMenuString(menu, SC_CLOSE, small.data(), static_cast<int>(small.size()), MF_BYCOMMAND), 3);
    EXPECT_STREQ(small.data(), "&Cl");
    EXPECT_EQ(GetMenuString(menu, 12345, small.data(), static_cast<int>(small.size()), MF_BYCOMMAND), 0);
    EXPECT_EQ(GetMenuItemCount(nullptr), -1);
}

TEST_F(Menus, RevertingOrDestroyingTheWindowDropsTheMenu)
{
    const HMENU changed = GetSystemMenu(window, FALSE);
    AppendMenu(changed, MF_STRING, 300, "extra");
    // Reverting returns no handle and discards the changed menu. The next request builds a
    // standard one again, without the extra item.
    EXPECT_EQ(GetSystemMenu(window, TRUE), nullptr);
    EXPECT_EQ(GetMenuItemCount(changed), -1) << "the changed copy is gone";
    const HMENU fresh = GetSystemMenu(window, FALSE);
    // Because the new menu has a different handle, the old one keeps failing and cannot reach the
    // new menu by accident.
    EXPECT_NE(fresh, changed) << "handles are never reused";
    EXPECT_EQ(GetMenuItemCount(fresh), 7);

    DestroyWindow(window);
    EXPECT_EQ(GetMenuItemCount(fresh), -1);
    // The window is already destroyed, so the handle is cleared to keep TearDown from passing it
    // on again.
    window = nullptr;
}

} // namespace
