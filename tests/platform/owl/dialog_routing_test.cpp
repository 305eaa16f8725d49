// TDialog: the dialog's response table sees its messages before the dialog procedure, what it
// leaves reaches DialogFunction and the standard processing, and Execute returns the code
// CloseWindow ended the dialog with.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/resources/kelvane_resources.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/base/values/window_commands.h"
#include "platform/kernel/module.h"
#include "platform/owl/dialog.h"
#include "platform/owl/edit.h"
#include "platform/user/dialog.h"
#include "platform/user/focus.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/window.h"
#include "tests/support/message_pump.h"
#include "tests/support/queued_keys.h"

namespace {

// Follows messages through a TDialog: first the response tables, then DialogFunction, then
// standard processing. ProbeDialog records what arrives at each stage, and its onSelect hook lets
// a test act from inside a command handler. Modal cases queue their keys before calling Execute,
// which returns the closing code; modeless cases use Create and send messages directly. The
// fixture resets the message queue before each test, so no keys are left over from an earlier one.
HINSTANCE Launcher() { return platform::RegisterModule({"/opt/test/kelvane", KelvaneResources()}); }

constexpr int IdcSelect = 103;
constexpr int IdcBrowse = 110;
constexpr int IdcIconPath = 104;
constexpr UINT Private = WM_USER + 9;

// DIALOG_2 with a handler for IDC_SELECT and a private message, recording what reaches its
// dialog procedure.
class ProbeDialog : public TDialog {
public:
    explicit ProbeDialog(TWindow* parent = nullptr) : TDialog(parent, "DIALOG_2", Launcher())
    {
        // Length 6 leaves five characters to type, which the typing test relies on.
        PathEdit = new TEdit(this, IdcIconPath, 6);
    }

    bool EvInitDialog(HWND focus) override
    {
        // Looked up before the base class handler runs, so it records whether the object was
        // already attached on entry.
        attachedAtInit = PathEdit->GetHandle() == GetDlgItem(GetHandle(), IdcIconPath);
        focusCandidate = focus;
        return TDialog::EvInitDialog(focus);
    }

    BOOL DialogFunction(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Other messages also pass through here; keeping just these two leaves a list that can be
        // compared exactly.
        if (message == WM_COMMAND || message == Private)
            reachedDialogFunction.push_back(LOWORD(wParam));
        return TDialog::DialogFunction(message, wParam, lParam);
    }

    // The close query: while this returns false, Esc must not end the dialog.
    bool CanClose() override { return closable; }

    const TResponseTable& GetResponseTable() const override
    {
        // Both entries end the search, so neither message should reach DialogFunction. Commands
        // without an entry, such as IdcBrowse, go on through TDialog's table.
        static const TResponseTable table(
            {
                ev::Command(IdcSelect, &ProbeDialog::CmSelect),
                ev::Message(Private, &ProbeDialog::EvPrivate),
            },
            &TDialog::ResponseTable());
        return table;
    }

    void CmSelect()
    {
        ++selects;
        // Calling an empty std::function throws, and tests that only count selects leave the hook
        // unset.
        if (onSelect)
            onSelect(*this);
    }
    LRESULT EvPrivate(WPARAM, LPARAM) { return 77; }

    TEdit* PathEdit;
    bool attachedAtInit = false;
    HWND focusCandidate = nullptr;
    std::vector<int> reachedDialogFunction;
    int selects = 0;
    std::function<void(ProbeDialog&)> onSelect;
    bool closable = true;
};

class DialogRouting : public testing::Test {
protected:
    void SetUp() override
    {
        platform::SetScreenSizeForTesting(1024, 768);
        platform::ResetMessageQueue();
    }
};

LRESULT Command(HWND window, int id)
{
    // Packs the message as a real button click does: id in the low word of wParam, notification
    // code in the high word, and the control's handle in lParam.
    return SendMessage(window, WM_COMMAND, static_cast<WPARAM>(MAKELPARAM(static_cast<WORD>(id), BN_CLICKED)),
        reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

TEST_F(DialogRouting, TheResponseTableComesBeforeTheDialogProcedure)
{
    ProbeDialog dialog;
    ASSERT_TRUE(dialog.Create());
    const HWND window = dialog.GetHandle();
    EXPECT_EQ(TWindow::FromHandle(window), &dialog);
    EXPECT_TRUE(dialog.attachedAtInit) << "the control objects are attached before EvInitDialog";
    EXPECT_EQ(dialog.focusCandidate, GetDlgItem(window, IDOK));

    Command(window, IdcSelect);
    EXPECT_EQ(SendMessage(window, Private, 0, 0), 77);
    Command(window, IdcBrowse);
    EXPECT_EQ(dialog.selects, 1);
    // IdcSelect and Private were handled by the table. Had Private slipped through, its wParam of
    // 0 would appear as an extra entry.
    EXPECT_EQ(dialog.reachedDialogFunction, std::vector<int>{IdcBrowse}) << "only what the tables leave";
}

TEST_F(DialogRouting, ExecuteReturnsTheCodeTheDialogWasClosedWith)
{
    {
        ProbeDialog dialog;
        // Queued first because Execute runs its own message loop and does not return until the
        // dialog has ended.
        test::QueueKeyPress(VK_ESCAPE);
        EXPECT_EQ(dialog.Execute(), IDCANCEL);
        EXPECT_FALSE(dialog.IsWindow());
    }
    {
        ProbeDialog dialog;
        test::QueueKeyPress(VK_RETURN); // the focus is on Ok, the first tab stop
        EXPECT_EQ(dialog.Execute(), IDOK);
    }
    {
        ProbeDialog dialog;
        // The dialog is ended from within its own command handler, and the code 5 has to come out
        // of Execute.
        dialog.onSelect = [](ProbeDialog& self) { self.CloseWindow(5); };
        test::QueueKeyPress('S', "s"); // "&Select": the focused Ok button takes no characters
        EXPECT_EQ(dialog.Execute(), 5);
    }
    {
        // The close query refuses Esc; the system menu's Close ends the dialog once it agrees.
        ProbeDialog dialog;
        dialog.closable = false;
        dialog.onSelect = [](ProbeDialog& self) {
            self.closable = true;
            // Posted and not sent, so that the close is handled after this command handler has
            // returned.
            PostMessage(self.GetHandle(), WM_SYSCOMMAND, SC_CLOSE, 0);
        };
        test::QueueKeyPress(VK_ESCAPE);
        test::QueueKeyPress('S', "s");
        EXPECT_EQ(dialog.Execute(), IDCANCEL);
        // Shows that Esc was refused: had it ended the dialog, the result would also be IDCANCEL
        // but the S key would never have run the handler.
        EXPECT_EQ(dialog.selects, 1);
    }
}

TEST_F(DialogRouting, TheEditObjectLimitsTypingToItsTextLengthLessOne)
{
    ProbeDialog dialog;
    ASSERT_TRUE(dialog.Create());
    // Typed characters go to the window with the focus, which after creation is the Ok button.
    SetFocus(dialog.PathEdit->GetHandle());
    test::QueueTyping("abcdefgh");
    test::PumpMessages();
    char text[16];
    dialog.PathEdit->GetText(text, sizeof text);
    EXPECT_STREQ(text, "abcde");
}

TEST_F(DialogRouting, AModelessDialogClosesAndIsDestroyedWithItsObject)
{
    // Made with new so that the test can choose when the object is destroyed.
    auto* dialog = new ProbeDialog;
    ASSERT_TRUE(dialog->Create());
    const HWND window = dialog->GetHandle();
    dialog->CloseWindow(IDOK);
    EXPECT_FALSE(IsWindow(window)) << "a modeless dialog's CloseWindow destroys it";
    // CloseWindow destroyed the window but not the object, which can be created again and then has
    // new handles.
    ASSERT_TRUE(dialog->Create());
    const HWND again = dialog->GetHandle();
    // Both handles are saved now because the dialog pointer must not be used after the delete.
    const HWND edit = dialog->PathEdit->GetHandle();
    delete dialog;
    EXPECT_FALSE(IsWindow(again));
    EXPECT_FALSE(IsWindow(edit));
}

} // namespace
