// The drop-down combo box: its list and edit field through the standard messages, and its
// notifications: CBN_SELCHANGE comes for the user's choices only, never for the program's.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/resources/kelvane_resources.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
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
#include "tests/support/plain_window.h"
#include "tests/support/queued_keys.h"

namespace {

// Registers the module with the launcher's resources, which is where CreateDialog finds DIALOG_1
// for the handle returned here.
HINSTANCE Launcher() { return platform::RegisterModule({"/opt/test/kelvane", KelvaneResources()}); }

constexpr int IdcProgram = 101;

// Global because the dialog procedure is a plain function without access to the fixture; SetUp
// empties it for each test.
std::vector<UINT> notifications; // the program combo box's notification codes, in order
int okCommands = 0;

// A control's notification arrives as WM_COMMAND with the control's id in the low word and the
// code in the high word. TRUE for WM_INITDIALOG leaves the initial focus to the dialog manager.
BOOL RecordNotifications(HWND, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_COMMAND && LOWORD(wParam) == IdcProgram)
        notifications.push_back(HIWORD(wParam));
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK)
        ++okCommands;
    return message == WM_INITDIALOG || message == WM_COMMAND;
}

class ComboBox : public testing::Test {
protected:
    void SetUp() override
    {
        platform::SetScreenSizeForTesting(1024, 768);
        platform::ResetMessageQueue();
        // Cleared before the dialog is created, not after. A test that expects no notifications at
        // all therefore also shows that creating the dialog and adding the entries sent none.
        notifications.clear();
        okCommands = 0;
        dialog = CreateDialog(Launcher(), "DIALOG_1", nullptr, &RecordNotifications);
        ASSERT_NE(dialog, nullptr);
        box = GetDlgItem(dialog, IdcProgram);
        // Entries 0 and 2 both begin with c:\apps\edit when case is ignored, and entry 1 lies
        // between them; the search tests depend on this order.
        for (const char* entry : {"c:\\apps\\edit.exe /x", "c:\\games\\chess.exe", "C:\\APPS\\EDITOR.EXE"})
            Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    }
    void TearDown() override { DestroyWindow(dialog); }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendMessage(box, message, wParam, lParam);
    }
    LRESULT SendText(UINT message, WPARAM wParam, const char* text)
    {
        return Send(message, wParam, reinterpret_cast<LPARAM>(text));
    }
    std::string EditText()
    {
        char text[256];
        GetWindowText(box, text, sizeof text);
        return text;
    }
    // The buffer starts as an empty text, so a request that fails without writing gives "" and not
    // stray memory.
    std::string Entry(int index)
    {
        char text[256] = "";
        Send(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
        return text;
    }
    // Picks out the selection changes, because focus and edit notifications are recorded in the
    // same list.
    std::vector<UINT> Selections() const
    {
        std::vector<UINT> changes;
        for (const UINT code : notifications)
            if (code == CBN_SELCHANGE)
                changes.push_back(code);
        return changes;
    }

    HWND dialog = nullptr;
    HWND box = nullptr;
};

TEST_F(ComboBox, AddingEntriesSelectsNothingAndLeavesTheEditField)
{
    EXPECT_EQ(Send(CB_GETCOUNT), 3);
    EXPECT_EQ(Send(CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(EditText(), "");
    SetWindowText(box, "typed");
    // Adding returns the new entry's index, 3 after the three from SetUp. Inserting at 0 moves the
    // others down, so d:\last.exe ends at 4. Index 9 lies beyond the list and is refused instead
    // of being appended.
    EXPECT_EQ(SendText(CB_ADDSTRING, 0, "d:\\last.exe"), 3);
    EXPECT_EQ(SendText(CB_INSERTSTRING, 0, "d:\\first.exe"), 0);
    EXPECT_EQ(SendText(CB_INSERTSTRING, 9, "beyond"), CB_ERR);
    EXPECT_EQ(Send(CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(EditText(), "typed");
    EXPECT_EQ(Entry(0), "d:\\first.exe");
    EXPECT_EQ(Entry(4), "d:\\last.exe");
    // The length, 11 for d:\last.exe, does not count the terminating NUL. The next line asks for
    // index 5, one past the last of the five entries.
    EXPECT_EQ(Send(CB_GETLBTEXTLEN, 4), 11);
    EXPECT_EQ(Send(CB_GETLBTEXT, 5), CB_ERR);
}

TEST_F(ComboBox, LeavingTheEditFieldSelectsNothingEvenWhenItsTextIsAnEntry)
{
    SetFocus(box);
    // The focus change has to be processed before the text is set, or the box would not yet be the
    // field being left.
    test::PumpMessages();
    SetWindowText(box, "c:\\games\\chess.exe");
    SetFocus(GetDlgItem(dialog, IDOK));
    // The second way to lose the focus: the whole dialog is deactivated and activated again,
    // rather than the focus moving to another control.
    const HWND other = test::CreatePlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    SetActiveWindow(other);
    test::PumpMessages();
    SetActiveWindow(dialog);
    test::PumpMessages();
    EXPECT_EQ(Send(CB_GETCURSEL), CB_ERR);
    EXPECT_TRUE(notifications.empty());
    DestroyWindow(other);
}

TEST_F(ComboBox, SelectStringTakesTheFirstEntryBeginningWithTheTextIgnoringCaseAndShowsItAll)
{
    // A start index of -1 begins the search at entry 0. Entries 0 and 2 both match, and the first
    // one found is taken.
    EXPECT_EQ(SendText(CB_SELECTSTRING, static_cast<WPARAM>(-1), "C:\\APPS\\EDIT"), 0);
    EXPECT_EQ(Send(CB_GETCURSEL), 0);
    EXPECT_EQ(EditText(), "c:\\apps\\edit.exe /x");
    EXPECT_EQ(SendText(CB_SELECTSTRING, 0, "c:\\apps\\edit"), 2) << "the search starts after the start index";
    // CB_FINDSTRING reports a match without selecting it; the selection is still 2 when it is
    // checked below.
    EXPECT_EQ(SendText(CB_FINDSTRING, 2, "c:\\apps\\edit"), 0) << "and goes round the end of the list";
    SetWindowText(box, "kept");
    EXPECT_EQ(SendText(CB_SELECTSTRING, static_cast<WPARAM>(-1), "d:\\"), CB_ERR);
    EXPECT_EQ(Send(CB_GETCURSEL), 2) << "no match leaves the selection";
    EXPECT_EQ(EditText(), "kept");
    EXPECT_TRUE(notifications.empty());
}

TEST_F(ComboBox, SetCurSelMinusOneClearsTheEditFieldAnotherIndexOutsideTheListOnlyTheSelection)
{
    EXPECT_EQ(Send(CB_SETCURSEL, 1), 1);
    EXPECT_EQ(EditText(), "c:\\games\\chess.exe");
    // With three entries, 3 is one past the last index. It returns CB_ERR and drops the selection
    // but keeps the text. -1 returns CB_ERR too, although it does what was asked, so the return
    // value does not tell the two apart.
    EXPECT_EQ(Send(CB_SETCURSEL, 3), CB_ERR);
    EXPECT_EQ(Send(CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(EditText(), "c:\\games\\chess.exe");
    Send(CB_SETCURSEL, 1);
    EXPECT_EQ(Send(CB_SETCURSEL, static_cast<WPARAM>(-1)), CB_ERR);
    EXPECT_EQ(Send(CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(EditText(), "");
}

TEST_F(ComboBox, TheSelectionFollowsItsEntryAndGoesWithItWhenItIsDeleted)
{
    // The list goes from edit, chess, editor to edit, replacement, chess, editor, with chess
    // selected throughout: index 1, then 2, then 1 again once edit is deleted. Deleting chess
    // itself leaves replacement and editor.
    Send(CB_SETCURSEL, 1);
    SendText(CB_INSERTSTRING, 1, "replacement");
    EXPECT_EQ(Send(CB_GETCURSEL), 2) << "an entry inserted before the selection moves it down";
    // CB_DELETESTRING returns how many entries remain, not an index.
    EXPECT_EQ(Send(CB_DELETESTRING, 0), 3);
    EXPECT_EQ(Send(CB_GETCURSEL), 1);
    EXPECT_EQ(Send(CB_DELETESTRING, 1), 2);
    EXPECT_EQ(Send(CB_GETCURSEL), CB_ERR) << "deleting the selected entry leaves none selected";
    EXPECT_EQ(EditText(), "c:\\games\\chess.exe") << "and the edit field as it was";
    EXPECT_EQ(Send(CB_DELETESTRING, 2), CB_ERR);
    EXPECT_EQ(Entry(0), "replacement");
}

TEST_F(ComboBox, OnlyTheUsersChoicesSendSelChange)
{
    Send(CB_SETCURSEL, 0);
    SendText(CB_SELECTSTRING, static_cast<WPARAM>(-1), "c:\\games");
    Send(CB_SETCURSEL, static_cast<WPARAM>(-1));
    SendText(CB_INSERTSTRING, 0, "x");
    Send(CB_DELETESTRING, 0);
    SetWindowText(box, "c:\\apps");
    // Runs the queue before checking, so that a notification that was posted rather than sent
    // would be seen as well.
    test::PumpMessages();
    EXPECT_TRUE(Selections().empty()) << "nothing the program does is a selection change";

    SetFocus(box);
    // Gives Down a known starting point. The count of one below shows that this call was not
    // reported, only the key.
    Send(CB_SETCURSEL, 0);
    test::QueueKeyPress(VK_DOWN);
    test::PumpMessages();
    EXPECT_EQ(Send(CB_GETCURSEL), 1) << "Down selects the next entry";
    EXPECT_EQ(EditText(), "c:\\games\\chess.exe");
    EXPECT_EQ(Selections().size(), 1u);
}

TEST_F(ComboBox, AltDownDropsTheListAndEnterInItChoosesAnEntryInsteadOfPressingTheDefaultButton)
{
    SetFocus(box);
    test::QueueKeyPress(VK_DOWN, {}, {.alt = true});
    test::PumpMessages();
    // The dialog code is how the state of the list is observed: while it is down, the box asks for
    // the keys that the dialog would otherwise handle itself.
    ASSERT_TRUE(Send(WM_GETDLGCODE) & DLGC_WANTALLKEYS) << "the list is down and takes Enter and Esc";
    test::QueueKeyPress(VK_DOWN);
    test::QueueKeyPress(VK_RETURN, "\r");
    test::PumpMessages();
    EXPECT_FALSE(Send(WM_GETDLGCODE) & DLGC_WANTALLKEYS) << "the list is up again";
    // Which entry is chosen is left open; the test needs one to be selected, one change reported
    // and no IDOK command from Enter.
    EXPECT_NE(Send(CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(Selections().size(), 1u);
    EXPECT_EQ(okCommands, 0);
}

TEST_F(ComboBox, TypingStopsAtTheLimitButTheProgramMaySetLongerTexts)
{
    Send(CB_LIMITTEXT, 5);
    SetFocus(box);
    // Seven characters against a limit of five: f and g are dropped, while those before them stay.
    test::QueueTyping("abcdefg");
    test::PumpMessages();
    EXPECT_EQ(EditText(), "abcde");
    EXPECT_NE(std::find(notifications.begin(), notifications.end(), CBN_EDITCHANGE), notifications.end());
    SetWindowText(box, "longer than five");
    EXPECT_EQ(EditText(), "longer than five");
    // The limit of 5 is still in force, yet all 16 characters set by the program are stored.
    EXPECT_EQ(GetWindowTextLength(box), 16);
}

TEST_F(ComboBox, EditSelectionUsesWordPositionsInLParam)
{
    SetWindowText(box, "c:\\apps");
    // An end of 0xFFFF, or -1 as a signed word, means the end of the text, here position 7. The
    // start travels in the low word and the end in the high word, both in the request and in the
    // answer.
    EXPECT_EQ(Send(CB_SETEDITSEL, 0, MAKELPARAM(0, 0xFFFF)), TRUE);
    // Both sides are cut to 32 bits, so a difference in width or sign extension of the result type
    // cannot make equal positions compare unequal.
    EXPECT_EQ(static_cast<DWORD>(Send(CB_GETEDITSEL)), static_cast<DWORD>(MAKELONG(0, 7)));
    Send(CB_SETEDITSEL, 0, MAKELPARAM(2, 4));
    EXPECT_EQ(static_cast<DWORD>(Send(CB_GETEDITSEL)), static_cast<DWORD>(MAKELONG(2, 4)));
}

} // namespace
