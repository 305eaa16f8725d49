// The edit control: its text limit holds for typing only, EM_SETSEL takes the Windows 3.1
// positions in lParam, EN_CHANGE reports the user's edits, and a field without automatic
// scrolling takes no more than it can show.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/resources/kelvane_resources.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/base/values/window_styles.h"
#include "platform/kernel/module.h"
#include "platform/user/dialog.h"
#include "platform/user/focus.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/window.h"
#include "tests/support/message_pump.h"
#include "tests/support/queued_keys.h"

namespace {

HINSTANCE Launcher() { return platform::RegisterModule({"/opt/test/kelvane", KelvaneResources()}); }

// These numbers have to match the control ids in the DIALOG_1 resource, since fields are looked up
// by them.
constexpr int IdcTitle = 105;
constexpr int IdcWorkDir = 130; // ES_AUTOHSCROLL
constexpr int IdcFixed = 300;   // made by the test, without ES_AUTOHSCROLL

// Global because the dialog procedure is a plain function that cannot reach the fixture; SetUp
// empties it for each test.
std::vector<int> changedFields; // the fields that sent EN_CHANGE, in order

// In WM_COMMAND the low word of wParam is the control's id and the high word its notification.
// TRUE marks a message as handled, and for WM_INITDIALOG it leaves the choice of the first focus
// to the dialog.
BOOL RecordChanges(HWND, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE)
        changedFields.push_back(LOWORD(wParam));
    return message == WM_INITDIALOG || message == WM_COMMAND;
}

class Edit : public testing::Test {
protected:
    void SetUp() override
    {
        // The screen size and the queue are fixed before the dialog exists, so neither the host's
        // screen nor messages left by an earlier test can influence it. The pump at the end works
        // off what the creation queued.
        platform::SetScreenSizeForTesting(1024, 768);
        platform::ResetMessageQueue();
        changedFields.clear();
        dialog = CreateDialog(Launcher(), "DIALOG_1", nullptr, &RecordChanges);
        ASSERT_NE(dialog, nullptr);
        test::PumpMessages();
    }
    void TearDown() override { DestroyWindow(dialog); }

    HWND Field(int id) const { return GetDlgItem(dialog, id); }
    std::string Text(int id) const
    {
        char text[256];
        GetDlgItemText(dialog, id, text, sizeof text);
        return text;
    }
    // Keys go to the window that has the focus, so that is set first; the text takes effect only
    // when the queue is pumped.
    void Type(int id, std::string_view text)
    {
        SetFocus(Field(id));
        test::QueueTyping(text);
        test::PumpMessages();
    }
    // EM_GETSEL returns the start in the low word and the end in the high word, the form MAKELONG
    // builds in the expectations.
    DWORD Selection(int id) const { return static_cast<DWORD>(SendMessage(Field(id), EM_GETSEL, 0, 0)); }

    HWND dialog = nullptr;
};

TEST_F(Edit, TheLimitStopsTypingButNotTheProgramsText)
{
    SendMessage(Field(IdcWorkDir), EM_LIMITTEXT, 4, 0);
    Type(IdcWorkDir, "abcdef");
    EXPECT_EQ(Text(IdcWorkDir), "abcd");
    SetDlgItemText(dialog, IdcWorkDir, "longer than four");
    EXPECT_EQ(Text(IdcWorkDir), "longer than four");
    EXPECT_EQ(GetWindowTextLength(Field(IdcWorkDir)), 16);
    // Seven bytes hold six characters and the terminating zero, and the returned length leaves the
    // zero out.
    char cut[7];
    EXPECT_EQ(GetDlgItemText(dialog, IdcWorkDir, cut, sizeof cut), 6);
    EXPECT_STREQ(cut, "longer");
}

TEST_F(Edit, OnlyTheUsersEditsSendEnChange)
{
    SetDlgItemText(dialog, IdcTitle, "set by the program");
    test::PumpMessages();
    EXPECT_TRUE(changedFields.empty());
    // One typed letter and one backspace are two edits, so the field must be listed exactly twice.
    Type(IdcTitle, "x");
    test::QueueKeyPress(VK_BACK, "\b");
    test::PumpMessages();
    EXPECT_EQ(changedFields, (std::vector<int>{IdcTitle, IdcTitle}));
}

TEST_F(Edit, SetSelTakesTheStartInTheLowWordAndTheEndInTheHighWord)
{
    SetDlgItemText(dialog, IdcWorkDir, "C:\\WINDOWS");
    struct Case {
        WORD start;
        WORD end;
        DWORD selection;
    };
    // The text has 10 characters. 0xFFFF as an end means the end of the text, 99 is cut to 10, and
    // a start beyond the end is put in order, so 10,0 reads back as 0,10.
    const Case cases[] = {
        {0, 0xFFFF, MAKELONG(0, 10)},                     // all
        {10, 0, MAKELONG(0, 10)},                         // the length and 0: all, as the installer asks
        {3, 6, MAKELONG(3, 6)}, {2, 99, MAKELONG(2, 10)}, // an end beyond the text is its end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SendMessage(Field(IdcWorkDir), EM_SETSEL, 0, MAKELPARAM(c.start, c.end)), TRUE);
        EXPECT_EQ(Selection(IdcWorkDir), c.selection) << c.start << "," << c.end;
    }
    SendMessage(Field(IdcWorkDir), EM_SETSEL, 0, MAKELPARAM(0xFFFF, 0));
    EXPECT_EQ(LOWORD(Selection(IdcWorkDir)), HIWORD(Selection(IdcWorkDir))) << "-1 removes the selection";
    // The focus is set before the selection, so that gaining it cannot change the selection under
    // test. The helper Type would set it afterwards.
    SetFocus(Field(IdcWorkDir));
    SendMessage(Field(IdcWorkDir), EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    test::QueueTyping("D:");
    test::PumpMessages();
    EXPECT_EQ(Text(IdcWorkDir), "D:") << "typing replaces the selection";
}

TEST_F(Edit, AFieldWithoutAutomaticScrollingTakesOnlyWhatItCanShow)
{
    // For a child window the menu parameter carries the control id, which is how the new field is
    // found as IdcFixed.
    ASSERT_NE(CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 0, 0, 150, 24, dialog,
                  reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(IdcFixed)), nullptr, nullptr),
        nullptr);
    // Forty wide letters do not fit into 150 pixels. How many do depends on the font, so the test
    // asks only for more than none and fewer than 40.
    const std::string wide(40, 'W');
    Type(IdcFixed, wide);
    const std::string typed = Text(IdcFixed);
    EXPECT_FALSE(typed.empty());
    EXPECT_LT(typed.size(), wide.size());
    Type(IdcWorkDir, wide);
    EXPECT_EQ(Text(IdcWorkDir), wide) << "a scrolling field takes it all";
}

} // namespace
