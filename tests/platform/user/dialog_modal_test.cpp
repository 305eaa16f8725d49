// A modal dialog: DialogBox disables the owner, keeps every other window working through its
// own message loop, and returns what EndDialog was given once the dialog is gone.

#include <functional>

#include <gtest/gtest.h>

#include "launcher/resources/kelvane_resources.h"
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
#include "platform/user/window_class.h"
#include "tests/platform/user/menu_input.h"
#include "tests/support/message_pump.h"
#include "tests/support/queued_keys.h"

namespace {

// DialogBox does not return until its dialog has ended, so each test arranges beforehand what will
// happen inside its message loop. Two replaceable functions carry that code: dialogBehaviour
// answers the dialog's messages, and onProbe runs when the Probe message reaches the other window.
// In the probing tests WM_INITDIALOG notes the dialog's window and posts Probe, the modal loop
// delivers it, and onProbe checks the state and ends the dialog with a number that DialogBox then
// returns.
HINSTANCE Launcher() { return platform::RegisterModule({"/opt/test/kelvane", KelvaneResources()}); }

// Messages from WM_USER up belong to the window class, so this one cannot clash with a system
// message.
constexpr UINT Probe = WM_USER + 7;

std::function<void()> onProbe; // what the other window does when it is probed
// Takes the place of a capturing lambda, which cannot be passed as a procedure pointer. The tests'
// lambdas refer to their local variables, so they may run only while their test does. It must not
// be empty when a message arrives, as calling an empty std::function throws.
std::function<BOOL(HWND, UINT, WPARAM)> dialogBehaviour;

LRESULT OtherProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == Probe) {
        onProbe();
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

BOOL DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return dialogBehaviour(dialog, message, wParam);
}

// Ends the dialog with the command it gets (IDOK, IDCANCEL).
BOOL EndOnCommand(HWND dialog, UINT message, WPARAM wParam)
{
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        // The command's id becomes DialogBox's result, which is how a test can tell Esc from OK.
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return message == WM_INITDIALOG;
}

class ModalDialog : public testing::Test {
protected:
    void SetUp() override
    {
        platform::SetScreenSizeForTesting(1024, 768);
        platform::ResetMessageQueue();
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = &OtherProcedure;
        windowClass.lpszClassName = "ModalDialogTestWindow";
        RegisterClass(&windowClass);
        // The owner covers 10 to 210 across and 10 to 110 down, and the other window starts at
        // 300, so a click at (60, 60) can only mean the owner.
        owner = CreateWindow("ModalDialogTestWindow", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100,
            nullptr, nullptr, nullptr, nullptr);
        other = CreateWindow("ModalDialogTestWindow", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 10, 200, 100,
            nullptr, nullptr, nullptr, nullptr);
        // Creating the second visible window may have moved the activation, and the tests need the
        // owner active before the dialog opens.
        SetActiveWindow(owner);
        dialogBehaviour = &EndOnCommand;
    }
    void TearDown() override
    {
        DestroyWindow(other);
        DestroyWindow(owner);
    }

    HWND owner = nullptr;
    HWND other = nullptr;
};

TEST_F(ModalDialog, TheOwnerIsDisabledWhileOtherWindowsKeepWorking)
{
    HWND dialog = nullptr;
    bool probed = false;
    dialogBehaviour = [&](HWND window, UINT message, WPARAM wParam) {
        if (message == WM_INITDIALOG) {
            dialog = window;
            // Posted, not sent: the message waits until the modal loop runs, when the dialog has
            // been shown and given the focus. Sent, it would run the checks in the middle of the
            // initialisation.
            PostMessage(other, Probe, 0, 0);
        }
        return EndOnCommand(window, message, wParam);
    };
    onProbe = [&] {
        probed = true;
        EXPECT_FALSE(IsWindowEnabled(owner));
        EXPECT_TRUE(IsWindowEnabled(other));
        EXPECT_TRUE(IsWindowVisible(dialog)) << "DialogBox shows a template without WS_VISIBLE";
        EXPECT_EQ(GetActiveWindow(), dialog);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDOK) << "WM_INITDIALOG returned TRUE: the first tab stop";
        // Neither IDOK nor IDCANCEL, so this result can only come from here and not from
        // EndOnCommand.
        EndDialog(dialog, 42);
    };
    EXPECT_EQ(DialogBox(Launcher(), "DIALOG_2", owner, &DialogProcedure), 42);
    EXPECT_TRUE(probed);
    EXPECT_FALSE(IsWindow(dialog)) << "the dialog is gone when DialogBox returns";
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(ModalDialog, AClickOnTheDisabledOwnerActivatesTheDialogAgain)
{
    HWND dialog = nullptr;
    dialogBehaviour = [&](HWND window, UINT message, WPARAM wParam) {
        if (message == WM_INITDIALOG) {
            dialog = window;
            PostMessage(other, Probe, 0, 0);
        }
        return EndOnCommand(window, message, wParam);
    };
    onProbe = [&] {
        // Takes the activation away from the dialog first; otherwise the dialog would be active
        // anyway and the check after the click would prove nothing.
        SetActiveWindow(other);
        test::QueueClick(owner, POINT{60, 60});
        test::PumpMessages();
        EXPECT_EQ(GetActiveWindow(), dialog);
        EndDialog(dialog, 1);
    };
    EXPECT_EQ(DialogBox(Launcher(), "DIALOG_2", owner, &DialogProcedure), 1);
}

TEST_F(ModalDialog, EscAndTheSystemMenusCloseAreIdCancel)
{
    // The key is queued before the dialog exists and waits for DialogBox's own loop to take it.
    test::QueueKeyPress(VK_ESCAPE);
    EXPECT_EQ(DialogBox(Launcher(), "DIALOG_2", owner, &DialogProcedure), IDCANCEL);

    // EndOnCommand ends the dialog only for a command, so an IDCANCEL result shows that the close
    // request was turned into one.
    dialogBehaviour = [&](HWND window, UINT message, WPARAM wParam) {
        if (message == WM_INITDIALOG)
            PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        return EndOnCommand(window, message, wParam);
    };
    EXPECT_EQ(DialogBox(Launcher(), "DIALOG_2", owner, &DialogProcedure), IDCANCEL);
}

TEST_F(ModalDialog, ADialogEndedInItsInitialisationIsNeverShown)
{
    bool shown = false;
    // EndDialog is called before the modal loop has started. DialogBox must still return the 7,
    // and any WM_SHOWWINDOW on the way would set the flag.
    dialogBehaviour = [&](HWND window, UINT message, WPARAM) {
        if (message == WM_INITDIALOG)
            EndDialog(window, 7);
        if (message == WM_SHOWWINDOW)
            shown = true;
        return FALSE;
    };
    EXPECT_EQ(DialogBox(Launcher(), "DIALOG_2", owner, &DialogProcedure), 7);
    EXPECT_FALSE(shown);
    // A template that does not exist gives -1, and the owner must not be left disabled by the
    // failed call.
    EXPECT_EQ(DialogBox(Launcher(), "NO_SUCH_DIALOG", owner, &DialogProcedure), -1);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

} // namespace
