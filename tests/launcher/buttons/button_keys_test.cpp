// A desktop button's keys and focus: Tab and Shift+Tab walk the buttons in list order and wrap
// round, F2 brings up the manager, and every focus gain is posted to the manager.
#include <gtest/gtest.h>

#include "launcher/buttons/button_record_lookup.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/base/values/window_commands.h"
#include "platform/user/focus.h"
#include "platform/user/key_state.h"
#include "tests/launcher/buttons/button_fixture.h"

namespace {

class ButtonKeys : public test::ButtonTest {
protected:
    // Shift is a global key state, so it is set before the message and cleared after it;
    // SendMessage returns once the button has handled the key, so the handler sees the right
    // state. Pumping then delivers what the key caused to be posted.
    void pressKey(HWND button, int key, bool shift = false)
    {
        platform::SetKeyDown(VK_SHIFT, shift);
        SendMessage(button, WM_KEYDOWN, static_cast<WPARAM>(key), 1);
        platform::SetKeyDown(VK_SHIFT, false);
        test::PumpMessages();
    }
};

TEST_F(ButtonKeys, TabAndShiftTabWalkTheListAndWrapRound)
{
    const HWND a = ButtonOf(AddRecord("A", 10, 10));
    const HWND b = ButtonOf(AddRecord("B", 60, 10));
    const HWND c = ButtonOf(AddRecord("C", 110, 10));
    struct Case {
        HWND from;
        bool shift;
        HWND to;
    };
    // Starting from the order a, b, c, the first two steps wrap round the ends and the others go
    // to a direct neighbour.
    const Case cases[] = {{c, false, a}, {a, true, c}, {a, false, b}, {c, true, b}, {b, false, c}};
    for (const Case& step : cases) {
        // Sets the starting point anew, so that a step does not depend on where the last one
        // ended.
        SetFocus(step.from);
        pressKey(step.from, VK_TAB, step.shift);
        EXPECT_EQ(GetFocus(), step.to);
    }
}

// The next and the previous button are both the button itself, so the walk must come round to it
// and end there.
TEST_F(ButtonKeys, WithASingleButtonTheFocusStays)
{
    const HWND only = ButtonOf(AddRecord("Only"));
    for (const bool shift : {false, true}) {
        SetFocus(only);
        pressKey(only, VK_TAB, shift);
        EXPECT_EQ(GetFocus(), only);
    }
}

// B sits between the two at index 1 without a window to focus, so the walk must go on to the next
// record in either direction.
TEST_F(ButtonKeys, TabPassesOverARecordWhoseButtonIsMissing)
{
    const HWND a = ButtonOf(AddRecord("A", 10, 10));
    AddRecordWithoutButton("B");
    const HWND c = ButtonOf(AddRecord("C", 110, 10));
    SetFocus(a);
    pressKey(a, VK_TAB);
    EXPECT_EQ(GetFocus(), c);
    pressKey(c, VK_TAB, true);
    EXPECT_EQ(GetFocus(), a);
}

TEST_F(ButtonKeys, TheLookupFindsTheFirstRecordWithTheButtonAndTheCountWhenNone)
{
    AddRecordWithoutButton("No button");
    const AppData& a = AddRecord("A", 10, 10);
    const AppData& b = AddRecord("B", 60, 10);
    EXPECT_EQ(ButtonRecordIndex(ButtonOf(a)), 1);
    EXPECT_EQ(ButtonRecordIndex(ButtonOf(b)), 2);
    // The host is a real window but no record's button, so the answer is the count, 3, which is
    // one past the last index.
    EXPECT_EQ(ButtonRecordIndex(host), 3);
}

// An index past the range of 16 bits once wrapped round to a negative one, whose record is none.
TEST_F(ButtonKeys, TheLookupSearchesAListOfMoreThan32767Records)
{
    // These fill the indexes 0 to 32767, so the next record gets 32768, the first index that a
    // signed 16 bit number cannot hold.
    for (int index = 0; index < 32768; ++index)
        AddRecordWithoutButton("No button");
    const AppData& last = AddRecord("Last", 10, 10);
    EXPECT_EQ(ButtonRecordIndex(ButtonOf(last)), 32768);
    EXPECT_EQ(ButtonRecordIndex(host), 32769);
}

TEST_F(ButtonKeys, ButtonOutsideTheListTabsToTheFirstAndShiftTabsToTheLast)
{
    const HWND a = ButtonOf(AddRecord("A", 10, 10));
    const HWND b = ButtonOf(AddRecord("B", 60, 10));
    AppData& stray = AddRecord("Stray", 110, 10);
    const HWND strayButton = ButtonOf(stray);
    // Only the list forgets the record; the fixture still owns it, so its button can take the
    // focus while having no place in the order.
    list.RemoveAt(2);
    SetFocus(strayButton);
    pressKey(strayButton, VK_TAB);
    EXPECT_EQ(GetFocus(), a);
    SetFocus(strayButton);
    pressKey(strayButton, VK_TAB, true);
    EXPECT_EQ(GetFocus(), b);
}

TEST_F(ButtonKeys, EveryFocusGainIsPostedToTheManagerWithTheButton)
{
    const HWND a = ButtonOf(AddRecord("A", 10, 10));
    const HWND b = ButtonOf(AddRecord("B", 60, 10));
    // Adding the buttons may already have posted messages; they are delivered and dropped here so
    // that the counts below start from nothing.
    test::PumpMessages();
    auto& told = test::ManagerStandIn::focusedButtons();
    told.clear();

    SetFocus(a);
    EXPECT_TRUE(told.empty()) << "posted, not sent";
    test::PumpMessages();
    EXPECT_EQ(told, std::vector<HWND>{a});
    // Both changes happen before the queue is pumped, so this also shows that the notices keep
    // their order and are not merged into the last one.
    SetFocus(b);
    SetFocus(a);
    test::PumpMessages();
    EXPECT_EQ(told, (std::vector<HWND>{a, b, a}));
}

TEST_F(ButtonKeys, F2FocusesTheManagerWhenVisibleEvenMinimised)
{
    const HWND button = ButtonOf(AddRecord("A"));
    // A minimised window still counts as visible, so F2 has to give it the focus without restoring
    // it.
    ShowWindow(manager.window(), SW_SHOWMINNOACTIVE);
    SetFocus(button);
    pressKey(button, VK_F2);
    EXPECT_EQ(GetFocus(), manager.window());
    EXPECT_TRUE(IsIconic(manager.window())) << "stays minimised";
}

TEST_F(ButtonKeys, F2RestoresAHiddenManager)
{
    const HWND button = ButtonOf(AddRecord("A"));
    ASSERT_FALSE(IsWindowVisible(manager.window()));
    SetFocus(button);
    pressKey(button, VK_F2);
    EXPECT_TRUE(IsWindowVisible(manager.window()));
    EXPECT_FALSE(IsIconic(manager.window()));
}

} // namespace
