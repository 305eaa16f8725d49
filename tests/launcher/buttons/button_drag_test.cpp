// Dragging a desktop button: the outline on the screen follows the cursor from the first move on,
// the manager shows the position, the window jumps at the drop, and only a move of more than one
// pixel marks the settings as changed.
#include <gtest/gtest.h>

#include "platform/user/focus.h"
#include "tests/launcher/buttons/button_fixture.h"

namespace {

using platform::MouseButton;

// Plays presses, moves and releases on one 42 by 42 button standing at (100, 100) and checks the
// outline, the window, the record and SettingsChanged. The drag helper runs a whole gesture, while
// tests that look at a state halfway through call Press, MoveTo and Release themselves. The input
// is handled before those calls return, so checks can follow at once. A gesture is a press, a
// first move that fixes the starting point, the moves that count, and the release that places the
// window.
class ButtonDrag : public test::ButtonTest {
protected:
    // AddRecord returns a reference to a heap object owned by the fixture, so app stays valid when
    // a test adds further records.
    ButtonDrag() : app(AddRecord("App", 100, 100)), button(ButtonOf(app)) {}

    // Presses inside the button, moves through the given offsets from the press and releases at
    // the last one. The first move starts the drag and moves nothing.
    void drag(const std::vector<POINT>& offsets)
    {
        Press(MouseButton::Left, grip, button);
        for (const POINT& offset : offsets)
            MoveTo(at(offset), button);
        // With no offsets the release comes at the press point; back() on an empty vector would be
        // undefined.
        Release(MouseButton::Left, offsets.empty() ? grip : at(offsets.back()), button);
    }

    // Offsets count from the press, not from the move before: {5, 5} followed by {6, 6} is a step
    // of one pixel each way.
    POINT at(POINT offset) const { return POINT{grip.x + offset.x, grip.y + offset.y}; }

    static std::vector<RECT> outlines() { return platform::host::ScreenOutlines(); }

    static bool sameRect(const RECT& a, const RECT& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }

    // Must stay declared before button, whose initialiser reads it; members are initialised in the
    // order of declaration.
    AppData& app;
    const HWND button;
    const POINT grip{120, 120};
};

TEST_F(ButtonDrag, OnlyAMoveOfMoreThanOnePixelChangesTheSettings)
{
    struct Case {
        const char* name;
        std::vector<POINT> offsets;
        POINT placed;
        bool changed;
    };
    // Distance is measured from the first move: {5, 5} then {6, 6} gives (1, 1), so the window
    // lands at 101, 101 and nothing counts as changed. Ten right and back ends where it began yet
    // counts, so the flag depends on the way travelled and not on the net distance.
    const std::vector<Case> cases = {
        {"a click without movement", {}, {100, 100}, false},
        {"one right and one down", {{0, 0}, {1, 1}}, {101, 101}, false},
        {"two right", {{0, 0}, {2, 0}}, {102, 100}, true},
        {"two up", {{0, 0}, {0, -2}}, {100, 98}, true},
        {"ten right and back", {{0, 0}, {10, 0}, {0, 0}}, {100, 100}, true},
        {"motion before the first move is not counted", {{5, 5}, {6, 6}}, {101, 101}, false},
    };
    for (const Case& c : cases) {
        // The cases share one button, so the window, the position kept in Attr and the flag are
        // all put back; otherwise a case would start from the last one's drop.
        MoveWindow(button, 100, 100, 42, 42, TRUE);
        app.Button->Attr.X = 100;
        app.Button->Attr.Y = 100;
        SettingsChanged = 0;
        drag(c.offsets);
        const RECT placed = WindowRectOf(button);
        EXPECT_EQ(placed.left, c.placed.x) << c.name;
        EXPECT_EQ(placed.top, c.placed.y) << c.name;
        EXPECT_EQ(placed.right - placed.left, 42) << c.name;
        EXPECT_EQ(SettingsChanged, c.changed ? 1 : 0) << c.name;
        EXPECT_TRUE(outlines().empty()) << c.name;
        EXPECT_EQ(GetCapture(), nullptr) << c.name;
    }
}

TEST_F(ButtonDrag, TheOutlineAndThePositionFollowTheCursorWhileTheWindowStays)
{
    Press(MouseButton::Left, grip, button);
    EXPECT_EQ(GetCapture(), button);
    ASSERT_EQ(outlines().size(), 1u);
    EXPECT_TRUE(sameRect(outlines()[0], RECT{100, 100, 142, 142})) << "drawn at the button on the press";

    MoveTo(grip, button);
    MoveTo(at({30, -4}), button);
    ASSERT_EQ(outlines().size(), 1u) << "the old outline is removed at each move";
    // The outline is the button's rectangle shifted by the offset: 100 + 30 = 130 and 100 - 4 =
    // 96, with the size still 42 by 42.
    EXPECT_TRUE(sameRect(outlines()[0], RECT{130, 96, 172, 138}));
    EXPECT_EQ(manager.field(test::PositionXField), "130");
    EXPECT_EQ(manager.field(test::PositionYField), "96");
    EXPECT_EQ(WindowRectOf(button).left, 100) << "the window moves only at the drop";

    MoveTo(at({-105, 20}), button);
    EXPECT_EQ(manager.field(test::PositionXField), "-5") << "shown with its sign";
    EXPECT_EQ(manager.field(test::PositionYField), "120");

    // The window is still at 100, so no window lies under the cursor at (15, 140); the release
    // reaches the button because it holds the capture.
    Release(MouseButton::Left, at({-105, 20}), nullptr);
    EXPECT_EQ(WindowRectOf(button).left, -5);
    EXPECT_EQ(WindowRectOf(button).top, 120);
    EXPECT_TRUE(outlines().empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

// 100 + 530 = 630 puts the right edge at 672, past the 640 pixel screen, and the window and the
// record both keep 630.
TEST_F(ButtonDrag, ADropOffTheScreenIsNotClampedAndBecomesTheSavedPlace)
{
    drag({{0, 0}, {530, 0}});
    EXPECT_EQ(WindowRectOf(button).left, 630);
    EXPECT_EQ(app.ButtonX, 630);
    EXPECT_EQ(app.ButtonY, 100);
}

// A record at y 470 would reach 512 on a 480 pixel screen, so its button is shown at 480 - 42 =
// 438. A click must not write that shown place over the saved one.
TEST_F(ButtonDrag, AClickLeavesTheSavedPlaceWhereTheButtonIsShownElsewhere)
{
    AppData& low = AddRecord("Low", 300, 470); // shown moved up into the screen
    const HWND lowButton = ButtonOf(low);
    const POINT press{310, 450};
    Press(MouseButton::Left, press, lowButton);
    MoveTo(press, lowButton);
    Release(MouseButton::Left, press, lowButton);
    EXPECT_EQ(WindowRectOf(lowButton).top, 438);
    EXPECT_EQ(low.ButtonY, 470);

    Press(MouseButton::Left, press, lowButton);
    MoveTo(press, lowButton);
    // The drag starts from the shown place, not the saved one: 300 + 1 = 301 and 438 - 20 = 418.
    MoveTo(POINT{press.x + 1, press.y - 20}, lowButton);
    Release(MouseButton::Left, POINT{press.x + 1, press.y - 20}, lowButton);
    EXPECT_EQ(low.ButtonX, 301);
    EXPECT_EQ(low.ButtonY, 418) << "a drag, even of a pixel or so, saves where it dropped";
}

// No press means no drag to finish, so the window and the flag stay as they are, and no leftover
// state disturbs the drag that follows.
TEST_F(ButtonDrag, AButtonUpWithoutAPressOnlyClearsTheFlags)
{
    Release(MouseButton::Left, grip, button);
    EXPECT_EQ(WindowRectOf(button).left, 100);
    EXPECT_EQ(SettingsChanged, 0);
    drag({{0, 0}, {1, 0}});
    EXPECT_EQ(WindowRectOf(button).left, 101) << "a later drag works as ever";
}

TEST_F(ButtonDrag, APressDuringADragFirstDropsTheEarlierOneWhereItsOutlineWas)
{
    Press(MouseButton::Left, grip, button);
    MoveTo(grip, button);
    MoveTo(at({10, 0}), button);
    // The button-up goes to another window, which has taken the capture.
    ReleaseCapture();
    // The button does not see this release, so its drag is still open, with the outline ten pixels
    // to the right of the window.
    Release(MouseButton::Left, at({10, 0}), host);

    Press(MouseButton::Left, at({10, 0}), button);
    // The press itself finishes the open drag: the window jumps to 110, and the ten pixels mark
    // the settings as changed before the new drag has moved.
    EXPECT_EQ(WindowRectOf(button).left, 110);
    EXPECT_EQ(SettingsChanged, 1);
    ASSERT_EQ(outlines().size(), 1u) << "only the new drag's outline is shown";
    EXPECT_TRUE(sameRect(outlines()[0], RECT{110, 100, 152, 142}));
    EXPECT_EQ(GetCapture(), button);
    Release(MouseButton::Left, at({10, 0}), button);
    EXPECT_EQ(WindowRectOf(button).left, 110);
    EXPECT_TRUE(outlines().empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonDrag, DeletingAButtonDuringADragTakesItsOutlineAway)
{
    Press(MouseButton::Left, grip, button);
    ASSERT_EQ(outlines().size(), 1u);
    delete app.Button;
    // The record outlives its button, and ButtonOf would follow the stale pointer if it were left
    // set.
    app.Button = nullptr;
    EXPECT_TRUE(outlines().empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
