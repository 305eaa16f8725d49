// Desktop objects and the work area: which top-level windows the desktop is told are part of
// it, and the row of desktop icons, which keeps to the primary monitor's work area as it changes.
#include "platform/user/desktop_object.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/host/screen.h"
#include "platform/user/menu_popup.h"
#include "platform/user/monitors.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"
#include "tests/support/plain_window.h"

namespace {

using platform::host::Monitor;
using platform::host::WindowRole;

// The role is worked out anew from the window's present state at each call. The record is
// dereferenced unchecked, so the window must still exist.
WindowRole RoleOf(HWND window) { return platform::WindowRoleOf(*platform::FindWindowRecord(window)); }

HWND CreateOwned(DWORD style, HWND owner) { return test::CreatePlainWindow(style, RECT{0, 0, 40, 40}, owner); }

// Builds one window for each combination of style and owner and compares the role the desktop is
// told, then follows a dialog as it is minimised and restored.
TEST(DesktopObject, CaptionlessPopUpsThatNoShownWindowOwnsAndDesktopIcons)
{
    const HWND hiddenHost = test::CreatePlainWindow(WS_OVERLAPPEDWINDOW);
    const HWND shownWindow = test::CreatePlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND button = CreateOwned(WS_POPUP | WS_DLGFRAME | WS_VISIBLE, hiddenHost);
    const HWND titlePopup = CreateOwned(WS_POPUP | WS_BORDER | WS_VISIBLE, button);
    // Created without WS_VISIBLE and still expected to be a desktop object: it is the owner's
    // visibility that decides, not the window's own.
    const HWND unowned = CreateOwned(WS_POPUP | WS_BORDER, nullptr);
    const HWND ownedByShown = CreateOwned(WS_POPUP | WS_BORDER | WS_VISIBLE, shownWindow);
    const HWND dialog = CreateOwned(WS_POPUP | WS_CAPTION | WS_SYSMENU, hiddenHost);
    const platform::MenuPopup menu(button, {});

    struct Case {
        const char* what;
        HWND window;
        WindowRole role;
    };
    // The button's owner is hidden, so it belongs to the desktop, but the same kind of window
    // under shownWindow is Normal. The title pop-up has a shown owner too, yet that owner is
    // itself a desktop object, which makes it a tip. A caption rules out a desktop object even
    // with a hidden owner.
    const Case cases[] = {
        {"a captionless pop-up of a hidden owner (a desktop button)", button, WindowRole::DesktopObject},
        {"a captionless pop-up of a desktop object (a title pop-up)", titlePopup, WindowRole::DesktopTip},
        {"a captionless pop-up of no owner", unowned, WindowRole::DesktopObject},
        {"a captionless pop-up of a shown application window", ownedByShown, WindowRole::Normal},
        {"a pop-up with a caption", dialog, WindowRole::Dialog},
        {"an application window", shownWindow, WindowRole::Normal},
        {"an open menu, even a desktop object's", menu.window(), WindowRole::PopupMenu},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoleOf(c.window), c.role) << c.what;

    // The same window changes its role through its state alone: minimised it is a desktop icon,
    // and restoring it must bring back the dialog role.
    ShowWindow(dialog, SW_SHOWMINNOACTIVE);
    EXPECT_EQ(RoleOf(dialog), WindowRole::DesktopIcon) << "a desktop icon";
    ShowWindow(dialog, SW_RESTORE);
    EXPECT_EQ(RoleOf(dialog), WindowRole::Dialog) << "restored";

    for (const HWND window : {hiddenHost, shownWindow, unowned, dialog})
        DestroyWindow(window);
}

TEST(DesktopObject, WindowsWithAShownOwnerAreKeptWithItAndSayWhenTheyAreModal)
{
    const HWND hiddenHost = test::CreatePlainWindow(WS_OVERLAPPEDWINDOW);
    const HWND manager = CreateOwned(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, hiddenHost);
    const HWND box = CreateOwned(WS_POPUP | WS_CAPTION | WS_VISIBLE, manager);
    // The flag is set straight in the record, because no modal loop runs in this test.
    platform::FindWindowRecord(box)->modal = true;
    // Marked modal like the box above, but with a hidden owner. The desktop has no window to hold
    // it to, so the hint must come out as not modal.
    const HWND modalOfHidden = CreateOwned(WS_POPUP | WS_CAPTION | WS_VISIBLE, hiddenHost);
    platform::FindWindowRecord(modalOfHidden)->modal = true;
    const HWND button = CreateOwned(WS_POPUP | WS_DLGFRAME | WS_VISIBLE, hiddenHost);
    const HWND titlePopup = CreateOwned(WS_POPUP | WS_BORDER | WS_VISIBLE, button);
    const platform::MenuPopup menu(manager, {});

    struct Case {
        const char* what;
        HWND window;
        HWND keptWith;
        WindowRole role;
        bool modal;
    };
    // Only the box has an owner the desktop should know of. The pop-up note and the menu do have
    // visible owners, but their roles keep them from being tied to those.
    const Case cases[] = {
        {"a dialog whose owner is hidden (the manager)", manager, nullptr, WindowRole::Dialog, false},
        {"a modal box of a shown owner", box, manager, WindowRole::Dialog, true},
        {"a modal window whose owner is hidden", modalOfHidden, nullptr, WindowRole::Dialog, false},
        {"a desktop object's pop-up note", titlePopup, nullptr, WindowRole::DesktopTip, false},
        {"an open menu", menu.window(), nullptr, WindowRole::PopupMenu, false},
    };
    for (const Case& c : cases) {
        const auto& record = *platform::FindWindowRecord(c.window);
        // Null when the window stands on its own. The owned hint must say the same as this lookup,
        // so both are checked against one expectation.
        const auto* keptWith = platform::DesktopOwnerOf(record);
        EXPECT_EQ(keptWith ? keptWith->handle : nullptr, c.keptWith) << c.what;
        const auto hints = platform::WindowHintsOf(record);
        EXPECT_EQ(hints.role, c.role) << c.what;
        EXPECT_EQ(hints.owned, c.keptWith != nullptr) << c.what;
        EXPECT_EQ(hints.modal, c.modal) << c.what;
    }
    DestroyWindow(hiddenHost);
}

TEST(DesktopObject, IsKnownToTheDesktopByItsDesktopNameWhenItHasOne)
{
    const HWND button = CreateOwned(WS_POPUP | WS_DLGFRAME, nullptr);
    // The reference is held across SetDesktopName, so the second reading shows that the name is
    // looked up anew from the same record.
    const auto& record = *platform::FindWindowRecord(button);
    EXPECT_EQ(platform::DesktopNameOf(record), "");
    platform::SetDesktopName(button, "Leave Mark");
    EXPECT_EQ(platform::DesktopNameOf(record), "Leave Mark");
    // Starts as "?" so that the empty string found below must have been written by GetWindowText.
    char text[32] = "?";
    GetWindowText(button, text, sizeof text);
    EXPECT_STREQ(text, "") << "the window's own text stays empty";
    DestroyWindow(button);
}

class WorkArea : public testing::Test {
protected:
    // The primary monitor, first with a panel along its bottom, and a second one on its right.
    std::vector<Monitor> monitors{Monitor{RECT{0, 0, 1024, 768}, RECT{0, 0, 1024, 740}},
        Monitor{RECT{1024, 0, 2304, 1024}, RECT{1024, 0, 2304, 1024}}};
    // Returns the vector as it stands at each call, so a test changes the layout by editing
    // monitors. It is declared after monitors and so destroyed before the data its lambda reads.
    platform::Seam<std::vector<Monitor>()>::Override layout
        = platform::screenLayoutSeam().replace([this] { return monitors; });

    static RECT RectOf(HWND window)
    {
        RECT rect{};
        GetWindowRect(window, &rect);
        return rect;
    }
};

TEST_F(WorkArea, IsThePrimaryMonitorsAndTheIconRowStaysInsideItAsItChanges)
{
    RECT work{};
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    // The monitor is 768 high and the panel takes the lowest 28, so the work area ends at 740.
    EXPECT_EQ(work.bottom, 740);

    // Both windows get the same rectangle, so any difference between their icons comes from the
    // places in the row.
    const HWND first = test::CreatePlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 300, 200});
    const HWND second = test::CreatePlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 300, 200});
    ShowWindow(first, SW_SHOWMINNOACTIVE);
    ShowWindow(second, SW_SHOWMINNOACTIVE);
    const RECT firstIcon = RectOf(first);
    const RECT secondIcon = RectOf(second);
    EXPECT_EQ(firstIcon.top, secondIcon.top);
    EXPECT_LT(firstIcon.left, secondIcon.left);
    // The icon and the title below it keep clear of the panel.
    EXPECT_LE(firstIcon.bottom + 20, 740);
    // Together the two bounds hold the icon's bottom between 716 and 720: room for the title, but
    // no needless gap above the panel.
    EXPECT_GE(firstIcon.bottom + 24, 740);

    // The panel grows and moves to the left edge: the row follows, in the same order.
    monitors[0].workArea = RECT{60, 0, 1024, 700};
    // Editing the vector notifies nobody; this call makes the icons move. The bottom went from 740
    // to 700 and the left edge from 0 to 60, hence 40 up and 60 to the right for both icons.
    platform::ScreenLayoutChanged();
    EXPECT_EQ(RectOf(first).top, firstIcon.top - 40);
    EXPECT_EQ(RectOf(first).left, firstIcon.left + 60);
    EXPECT_EQ(RectOf(second).left, secondIcon.left + 60);

    // A window restored and minimised again takes the first free place of the new row.
    ShowWindow(first, SW_RESTORE);
    // The normal position is kept apart from the icon's place, so it is still 100 although the row
    // has moved.
    EXPECT_EQ(RectOf(first).left, 100);
    // The second window still holds its place, so the first one's old place is free and must be
    // taken again.
    ShowWindow(first, SW_SHOWMINNOACTIVE);
    EXPECT_EQ(RectOf(first).left, firstIcon.left + 60);

    DestroyWindow(first);
    DestroyWindow(second);
}

TEST_F(WorkArea, GivesDefaultSizesFromThePrimaryMonitor)
{
    // The window is destroyed at once but its class stays registered, so the next call can name
    // the class itself and pass CW_USEDEFAULT, which the helper's rectangle does not offer.
    DestroyWindow(test::CreatePlainWindow(WS_POPUP)); // registers the class
    const HWND window = CreateWindow("TestPlainWindow", "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    const RECT rect = RectOf(window);
    // Three quarters of the primary work area: 768 wide and 555 high. Taking the full monitor
    // height would give 576, and the second monitor's width would give 960.
    EXPECT_EQ(rect.right - rect.left, 1024 * 3 / 4);
    EXPECT_EQ(rect.bottom - rect.top, 740 * 3 / 4);
    DestroyWindow(window);
}

} // namespace
