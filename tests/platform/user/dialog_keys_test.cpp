// The dialog manager's keyboard interface, driven through the real queue: Tab and Shift+Tab
// walk the tab stops, Enter runs the default (or focused) push button, Esc is IDCANCEL, and
// mnemonics choose controls; a minimised dialog leaves its keys to its desktop icon.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/resources/kelvane_resources.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/base/values/window_commands.h"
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

// Each test builds a real dialog from the launcher's resources, queues key events and pumps the
// messages, then checks which control has the focus and which commands the dialog procedure got.
// The fixture creates a fresh dialog and empties the shared command list before every test, and
// RecordCommands fills that list from inside the pump. Press queues and pumps in one call, so a
// check after it sees the key's finished effect. Controls are named by id, which Item and
// FocusedId convert to and from windows.
HINSTANCE Launcher() { return platform::RegisterModule({"/opt/test/kelvane", KelvaneResources()}); }

// Control ids of DIALOG_1, which must match its template. They are not in tab order; the first
// test's list gives that. DIALOG_2 has other controls under 103 and 104, so its test writes those
// two as plain numbers.
constexpr int IdcProgram = 101;
constexpr int IdcTitle = 105;
constexpr int IdcWorkDir = 130;
constexpr int IdcBrowse = 110;
constexpr int IdcAdd = 103;
constexpr int IdcModify = 106;
constexpr int IdcDelete = 104;
constexpr int IdcHelp = 108;
constexpr int IdcIcon = 102;
constexpr int IdcDropFiles = 109;

struct Command {
    int id;
    int code;
};
std::vector<Command> commands; // the dialog's commands, without the edit fields' notifications

// TRUE for WM_INITDIALOG lets the dialog manager put the initial focus on the first tab stop,
// where the tests expect to start. Commands are recorded but never end the dialog, so one test can
// press many keys.
BOOL RecordCommands(HWND, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND) {
        // Typing and SetDlgItemText change an edit field, and the extra entries would upset the
        // tests' command counts. The cast gives a negative id its sign back: -1 travels as 65535
        // in the low word.
        if (HIWORD(wParam) != EN_CHANGE)
            commands.push_back(Command{static_cast<std::int16_t>(LOWORD(wParam)), HIWORD(wParam)});
        return TRUE;
    }
    return FALSE;
}

// Holds 255 characters and the terminator; longer text is cut.
std::string TextOf(HWND window)
{
    char text[256];
    GetWindowText(window, text, sizeof text);
    return text;
}

class DialogKeys : public testing::Test {
protected:
    void SetUp() override
    {
        platform::SetScreenSizeForTesting(1024, 768);
        platform::ResetMessageQueue();
        commands.clear();
        dialog = CreateDialog(Launcher(), "DIALOG_1", nullptr, &RecordCommands);
        ASSERT_NE(dialog, nullptr);
        test::PumpMessages();
    }
    // Destroys whichever dialog the member holds by then, so a test that replaces the dialog must
    // store the new one here.
    void TearDown() override { DestroyWindow(dialog); }

    HWND Item(int id) const { return GetDlgItem(dialog, id); }
    // Comparing ids rather than windows makes a failed check print a number that can be looked up
    // above.
    int FocusedId() const { return GetDlgCtrlID(GetFocus()); }
    // The text is what the key types, so a letter needs both its key code and its character. A
    // test that wants several keys waiting at once queues them itself and pumps afterwards.
    void Press(int key, test::KeyModifiers modifiers = {}, std::string text = {})
    {
        test::QueueKeyPress(key, std::move(text), modifiers);
        test::PumpMessages();
    }

    HWND dialog = nullptr;
};

TEST_F(DialogKeys, TabAndShiftTabWalkTheTabStopsInTemplateOrderSkippingDisabledOnesAndWrap)
{
    ASSERT_EQ(FocusedId(), IdcProgram) << "WM_INITDIALOG returned TRUE: the first tab stop has the focus";
    EnableWindow(Item(IdcModify), FALSE);
    EnableWindow(Item(IdcDropFiles), FALSE);
    // Starts at the stop after IdcProgram and ends on IdcProgram, so nine Tabs make one full
    // round. The two disabled controls are missing because Tab must pass over them.
    const std::vector<int> forward
        = {IdcBrowse, IdcWorkDir, IdcTitle, IDOK, IdcAdd, IdcDelete, IdcHelp, IdcIcon, IdcProgram};
    for (const int id : forward) {
        Press(VK_TAB);
        EXPECT_EQ(FocusedId(), id);
    }
    // The focus is already on IdcProgram, the last entry, so the walk back begins one before it:
    // the first Shift+Tab must reach IdcIcon and the eighth IdcBrowse.
    for (auto id = forward.rbegin() + 1; id != forward.rend(); ++id) {
        Press(VK_TAB, {.shift = true});
        EXPECT_EQ(FocusedId(), *id);
    }
    Press(VK_TAB, {.shift = true});
    EXPECT_EQ(FocusedId(), IdcProgram) << "Shift+Tab wraps from the first tab stop to the last";
    EXPECT_TRUE(commands.empty());
}

TEST_F(DialogKeys, TabIntoAnEditFieldSelectsItsText)
{
    SetDlgItemText(dialog, IdcWorkDir, "C:\\APPS");
    // From IdcProgram the first Tab goes to IdcBrowse and the second to the edit field.
    Press(VK_TAB);
    Press(VK_TAB);
    ASSERT_EQ(FocusedId(), IdcWorkDir);
    // EM_GETSEL packs the start of the selection in the low word and its end in the high word. The
    // text has seven characters, so a full selection is 0 and 7.
    const auto selection = static_cast<std::uintptr_t>(SendMessage(Item(IdcWorkDir), EM_GETSEL, 0, 0));
    EXPECT_EQ(LOWORD(selection), 0);
    EXPECT_EQ(HIWORD(selection), 7);
}

TEST_F(DialogKeys, EnterRunsTheDefaultButtonOrTheFocusedPushButtonAndEscIsCancel)
{
    // Five presses follow and four commands are expected: IDOK from the initial focus, IDCANCEL
    // from Esc, IdcAdd from the focused button, IDOK again from the edit field, and nothing once
    // IDOK is disabled.
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    SetFocus(Item(IdcAdd));
    Press(VK_RETURN);
    SetFocus(Item(IdcTitle));
    Press(VK_RETURN);
    EnableWindow(Item(IDOK), FALSE);
    Press(VK_RETURN);
    ASSERT_EQ(commands.size(), 4u) << "Enter does nothing while the default button is disabled";
    EXPECT_EQ(commands[0].id, IDOK);
    EXPECT_EQ(commands[1].id, IDCANCEL);
    EXPECT_EQ(commands[2].id, IdcAdd);
    EXPECT_EQ(commands[3].id, IDOK) << "in an edit field, Enter is the template's default button again";
    for (const auto& command : commands)
        EXPECT_EQ(command.code, static_cast<int>(BN_CLICKED));
    EXPECT_EQ(TextOf(Item(IdcTitle)), "") << "the edit field does not take the Enter";
}

TEST_F(DialogKeys, TheFocusedPushButtonWearsTheDefaultBorderInsteadOfTheTemplatesDefault)
{
    // The button type is a number in the low style bits, not a set of flags, so it is masked out
    // and compared whole. An automatic check box, type 3, would pass a test for bit 1 alone.
    const auto isDefault
        = [&](int id) { return (GetWindowLong(Item(id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; };
    EXPECT_TRUE(isDefault(IDOK));
    SetFocus(Item(IdcHelp));
    EXPECT_TRUE(isDefault(IdcHelp));
    EXPECT_FALSE(isDefault(IDOK));
    SetFocus(Item(IdcTitle));
    EXPECT_FALSE(isDefault(IdcHelp));
    EXPECT_TRUE(isDefault(IDOK));
}

TEST_F(DialogKeys, AltMnemonicsClickButtonsAndLabelsFocusTheControlAfterThem)
{
    Press('B', {.alt = true}, "b");
    EXPECT_EQ(FocusedId(), IdcBrowse);
    Press('W', {.alt = true}, "w");
    EXPECT_EQ(FocusedId(), IdcWorkDir) << "the label \"&Working Directory:\" gives the focus to the field after it";
    Press('F', {.alt = true}, "f");
    EXPECT_EQ(FocusedId(), IdcDropFiles);
    EXPECT_EQ(IsDlgButtonChecked(dialog, IdcDropFiles), 1u) << "the check box is clicked, so it toggles";
    Press('Q', {.alt = true}, "q");
    EXPECT_EQ(FocusedId(), IdcDropFiles) << "no control has Q";
    EnableWindow(Item(IdcModify), FALSE);
    Press('M', {.alt = true}, "m");
    EXPECT_EQ(FocusedId(), IdcDropFiles) << "a disabled button does not answer to its mnemonic";
    // Of the five mnemonics only Alt+B and Alt+F click something. Alt+W just moves the focus, and
    // the other two find no control that answers.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].id, IdcBrowse);
    EXPECT_EQ(commands[1].id, IdcDropFiles);
}

TEST_F(DialogKeys, PlainLettersAreMnemonicsOnlyWhereTheFocusedControlTakesNoCharacters)
{
    SetFocus(Item(IdcHelp));
    test::QueueTyping("d");
    test::PumpMessages();
    EXPECT_EQ(FocusedId(), IdcDelete);
    SetFocus(Item(IdcTitle));
    // D and B are mnemonics of buttons in this dialog, yet here they must arrive as text and leave
    // the command count at one.
    test::QueueTyping("dab");
    test::PumpMessages();
    EXPECT_EQ(FocusedId(), IdcTitle);
    EXPECT_EQ(TextOf(Item(IdcTitle)), "dab");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].id, IdcDelete);
}

TEST_F(DialogKeys, ArrowKeysStayWithTheEditField)
{
    SetFocus(Item(IdcTitle));
    test::QueueTyping("ab");
    // The caret moves from behind "ab" to between the letters, so the x lands there. A dialog
    // manager that took the arrow would move the focus and the x would miss the field.
    test::QueueKeyPress(VK_LEFT);
    test::QueueTyping("x");
    test::PumpMessages();
    EXPECT_EQ(TextOf(Item(IdcTitle)), "axb");
    EXPECT_EQ(FocusedId(), IdcTitle);
}

TEST_F(DialogKeys, TheFocusedControlComesBackWhenTheDialogIsActivatedAgain)
{
    SetFocus(Item(IdcTitle));
    const HWND other = test::CreatePlainWindow(WS_POPUP | WS_VISIBLE);
    SetActiveWindow(other);
    EXPECT_EQ(GetFocus(), other);
    SetActiveWindow(dialog);
    EXPECT_EQ(FocusedId(), IdcTitle);
    DestroyWindow(other);
}

TEST_F(DialogKeys, AMinimisedDialogHasNoKeyboardInterfaceAndEnterRestoresIt)
{
    SetFocus(Item(IdcTitle));
    ShowWindow(dialog, SW_SHOWMINIMIZED);
    // Had this Tab still walked the tab stops, the focus would not be back on IdcTitle at the end.
    Press(VK_TAB);
    Press(VK_RETURN);
    test::PumpMessages();
    EXPECT_FALSE(IsIconic(dialog));
    EXPECT_TRUE(commands.empty()) << "Enter restored the icon instead of pressing Done";
    EXPECT_EQ(FocusedId(), IdcTitle) << "the restored dialog gives the focus back to its control";
}

TEST_F(DialogKeys, EveryMnemonicOfTheIconPickerReachesItsControl)
{
    // The fixture's dialog makes way for the icon picker, stored in the same member so that Item,
    // SetDlgItem calls and TearDown work on it.
    DestroyWindow(dialog);
    dialog = CreateDialog(Launcher(), "DIALOG_2", nullptr, &RecordCommands);
    ASSERT_NE(dialog, nullptr);
    test::PumpMessages();
    SetFocus(Item(IDOK));
    Press('F', {.alt = true}, "f");
    EXPECT_EQ(FocusedId(), 104) << "the label \"&File:\" gives the focus to the file field";
    Press('B', {.alt = true}, "b");
    EXPECT_EQ(FocusedId(), IdcBrowse);
    Press('S', {.alt = true}, "s");
    EXPECT_EQ(FocusedId(), 103);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].id, IdcBrowse);
    EXPECT_EQ(commands[1].id, 103);
}

} // namespace
