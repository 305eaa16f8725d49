// The title pop-up: its size and place, its one drawing of the title, its removal on the right
// button's release or the button's focus loss, and the capture that it shares with a drag.
#include "launcher/buttons/title_popup.h"

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "launcher/shell/frame_class_name.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/host/window_surface.h"
#include "platform/user/focus.h"
#include "platform/user/window_record.h"
#include "tests/launcher/buttons/button_fixture.h"

namespace {

using platform::MouseButton;

// Checks the pop-up that a right press on a program button brings up. The first test calls the
// placement function alone with fixed numbers; the others press, release or delete a real button
// and look at the windows it owns, the pop-up's pixels and the capture. The placement function
// also supplies the expected rectangle for the window test, so its table has to hold first. The
// last test nests a left drag and a right hold in both orders, because the two share one capture.
TEST(TitlePopupPlacement, SitsWithItsBottomRightAtTheCursorAndTwoPixelsInsideTheTopLeft)
{
    struct Case {
        POINT cursor;
        SIZE title;
        RECT placed;
    };
    // The box is the title plus 4 in each direction: 100 - (60 + 4) = 36 and 80 - (16 + 4) = 60. A
    // left or top that comes out at 0 or less becomes 2 and the size is kept, so cursor (64, 20)
    // gives 2, 2, 66, 22, while (65, 21) stays at 1, 1.
    const Case cases[] = {
        {{100, 80}, {60, 16}, {36, 60, 100, 80}},
        {{30, 10}, {60, 16}, {2, 2, 66, 22}},
        {{64, 20}, {60, 16}, {2, 2, 66, 22}},
        {{65, 21}, {60, 16}, {1, 1, 65, 21}},
        {{50, 50}, {0, 16}, {46, 30, 50, 50}},
    };
    for (const Case& c : cases) {
        const RECT placed = TitlePopupPlacement(c.cursor, c.title);
        EXPECT_EQ(placed.left, c.placed.left) << c.cursor.x << "," << c.cursor.y;
        EXPECT_EQ(placed.top, c.placed.top) << c.cursor.x << "," << c.cursor.y;
        EXPECT_EQ(placed.right, c.placed.right) << c.cursor.x << "," << c.cursor.y;
        EXPECT_EQ(placed.bottom, c.placed.bottom) << c.cursor.x << "," << c.cursor.y;
    }
}

class TitlePopup : public test::ButtonTest {
protected:
    // The button is derived from the record, which works because app is declared before button and
    // members are initialised in that order.
    TitlePopup() : app(AddRecord("Notepad", 100, 100)), button(ButtonOf(app)) {}

    // The windows the button owns: its pop-up, when one is shown.
    std::vector<HWND> popups() const
    {
        std::vector<HWND> owned;
        for (HWND window : platform::TopLevelWindows())
            if (GetWindow(window, GW_OWNER) == button)
                owned.push_back(window);
        return owned;
    }

    static SIZE titleExtent(const char* title)
    {
        // Measuring at run time keeps the expected rectangle free of fixed font widths.
        const HDC screen = GetDC(nullptr);
        SIZE extent;
        GetTextExtentPoint(screen, title, static_cast<int>(std::strlen(title)), &extent);
        ReleaseDC(nullptr, screen);
        return extent;
    }

    AppData& app;
    const HWND button;
    // Far enough from the screen's top left that the short title's box is not pushed inwards, so
    // its right and bottom edges stay at 120 and 125.
    const POINT cursor{120, 125};
};

TEST_F(TitlePopup, ShowsTheTitleInABorderedPopUpEndingAtTheCursor)
{
    Press(MouseButton::Right, cursor, button);
    ASSERT_EQ(popups().size(), 1u);
    const HWND popup = popups()[0];
    EXPECT_TRUE(IsWindowVisible(popup));
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(popup, GWL_STYLE)), WS_POPUP | WS_VISIBLE | WS_BORDER);
    char className[32] = "";
    GetClassName(popup, className, sizeof className);
    EXPECT_STREQ(className, FrameClassName(AppInstance));
    const RECT expected = TitlePopupPlacement(cursor, titleExtent("Notepad"));
    const RECT placed = WindowRectOf(popup);
    EXPECT_EQ(placed.left, expected.left);
    EXPECT_EQ(placed.top, expected.top);
    EXPECT_EQ(placed.right, 120);
    EXPECT_EQ(placed.bottom, 125);
    EXPECT_EQ(GetCapture(), button);

    // The title is drawn once, in black on the window colour, and stays after the pop-up's paint.
    test::PumpMessages();
    const platform::Image shown = platform::FindWindowRecord(popup)->surface->snapshot();
    // A pixel counts as dark when its lowest byte is under half, which takes in the black border
    // as well as the text.
    const auto dark = std::count_if(shown.pixels.begin(), shown.pixels.end(),
        [](std::uint32_t pixel) { return (pixel & 0xFF) < 0x80; });
    // The outermost ring of pixels, with the four corners counted once: a 64 by 20 image has 2 *
    // 84 - 4 = 164. More dark pixels than that must lie inside it.
    const int border = 2 * (shown.width + shown.height) - 4;
    EXPECT_GT(dark, border) << "text inside the border";

    Release(MouseButton::Right, cursor, button);
    EXPECT_TRUE(popups().empty());
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(TitlePopup, AnEmptyTitleGivesAPopUpFourPixelsWide)
{
    app.Title[0] = '\0';
    Press(MouseButton::Right, cursor, button);
    ASSERT_EQ(popups().size(), 1u);
    const RECT placed = WindowRectOf(popups()[0]);
    EXPECT_EQ(placed.right - placed.left, 4);
    Release(MouseButton::Right, cursor, button);
}

TEST_F(TitlePopup, AHiddenButtonShowsNoPopUp)
{
    ShowWindow(button, SW_HIDE);
    // Sent straight to the button, since a hidden window is not found under the cursor by ordinary
    // mouse input.
    SendMessage(button, WM_RBUTTONDOWN, 0, MAKELPARAM(10, 10));
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(TitlePopup, LosingTheFocusRemovesItAndTheLaterReleaseChangesNothing)
{
    Press(MouseButton::Right, cursor, button);
    ASSERT_EQ(popups().size(), 1u);
    // The message is sent by itself, with the right button still down, so the release below
    // arrives when neither pop-up nor capture is left.
    SendMessage(button, WM_KILLFOCUS, 0, 0);
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(GetCapture(), nullptr);
    Release(MouseButton::Right, cursor, button);
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(TitlePopup, ADeletedButtonTakesItsPopUpAlong)
{
    Press(MouseButton::Right, cursor, button);
    ASSERT_EQ(popups().size(), 1u);
    // Kept from before the deletion, because popups() finds the window through its owner, which is
    // about to go.
    const HWND popup = popups()[0];
    delete app.Button;
    app.Button = nullptr;
    EXPECT_FALSE(IsWindow(popup));
}

TEST_F(TitlePopup, ADragAndThePopUpShareTheCaptureUntilBothAreOver)
{
    const POINT grip{110, 110};
    // The right button inside a left drag, released first.
    Press(MouseButton::Left, grip, button);
    Press(MouseButton::Right, grip, button);
    EXPECT_EQ(popups().size(), 1u);
    EXPECT_EQ(GetCapture(), button);
    // Ending the right hold must not drop the capture, or the drag would lose the moves that
    // follow once the cursor leaves the button.
    Release(MouseButton::Right, grip, button);
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(GetCapture(), button) << "the drag still holds it";
    MoveTo(grip, button);
    MoveTo(POINT{grip.x + 5, grip.y}, nullptr);
    Release(MouseButton::Left, POINT{grip.x + 5, grip.y}, nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    // The button started at 100 and the cursor moved 5 to the right, so the drag went on working
    // after the pop-up closed.
    EXPECT_EQ(WindowRectOf(button).left, 105);

    // A left drag inside the right button's hold, the left released first.
    Press(MouseButton::Right, grip, button);
    Press(MouseButton::Left, grip, button);
    Release(MouseButton::Left, grip, button);
    EXPECT_EQ(GetCapture(), button) << "the pop-up still holds it";
    EXPECT_EQ(popups().size(), 1u);
    Release(MouseButton::Right, grip, button);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(popups().empty());
}

} // namespace
