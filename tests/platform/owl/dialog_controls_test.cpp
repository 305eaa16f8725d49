// The class library's control objects on a dialog's template controls: the combo box's
// SetText selects the first entry that begins with the text or else puts the text in the
// edit field all selected, and a static object with a paint handler paints the static itself.

#include <string>

#include <gtest/gtest.h>

#include "launcher/resources/kelvane_resources.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/gdi.h"
#include "platform/gdi/drawing.h"
#include "platform/host/window_surface.h"
#include "platform/kernel/module.h"
#include "platform/owl/combo_box.h"
#include "platform/owl/dialog.h"
#include "platform/owl/static.h"
#include "platform/user/focus.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"
#include "tests/support/message_pump.h"
#include "tests/support/queued_keys.h"

namespace {

// Drives a combo box object and a static object that stand for controls of a dialog built from a
// template. The dialog's constructor makes both objects, and SetUp then creates the window and
// fills the list, so the tests start with live controls and two entries. Tests call the objects
// and read the outcome back through their getters, a control message or the window's pixels.
// Typing and painting take effect only once the message queue has been pumped.
HINSTANCE Launcher() { return platform::RegisterModule({"/opt/test/kelvane", KelvaneResources()}); }

// These must equal the control ids in DIALOG_1, since the objects find their controls by id.
constexpr int IdcProgram = 101;
constexpr int IdcIconFile = 107;

// A static that paints itself black, as a program's own static class would.
class BlackStatic : public TStatic {
public:
    using TStatic::TStatic;

    const TResponseTable& GetResponseTable() const override
    {
        // Built once and shared by all instances. The second argument chains to TStatic's table,
        // so messages other than paint are still looked up there.
        static const TResponseTable table({ev::Paint(&BlackStatic::EvPaint)}, &TStatic::ResponseTable());
        return table;
    }

    void EvPaint()
    {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(GetHandle(), &paint);
        RECT client;
        GetClientRect(GetHandle(), &client);
        // Fills the whole client area and not just the part to be updated, which lets the test
        // expect every pixel to be black.
        FillRect(dc, &client, GetStockObject(BLACK_BRUSH));
        EndPaint(GetHandle(), &paint);
        ++paints;
    }

    int paints = 0;
};

class ManagerLikeDialog : public TDialog {
public:
    ManagerLikeDialog() : TDialog(nullptr, "DIALOG_1", Launcher())
    {
        // The control objects exist before Create runs, so they can be attached while the dialog
        // is being set up. The length 128 leaves room for 127 characters.
        ProgramBox = new TComboBox(this, IdcProgram, 128);
        IconFileText = new BlackStatic(this, IdcIconFile, 128);
    }

    TComboBox* ProgramBox;
    BlackStatic* IconFileText;
};

class DialogControls : public testing::Test {
protected:
    void SetUp() override
    {
        platform::SetScreenSizeForTesting(1024, 768);
        platform::ResetMessageQueue();
        ASSERT_TRUE(dialog.Create());
        // The first entry begins with the whole of the second, so a prefix search from the top
        // stops at 0 where a search for an exact match would give 1.
        for (const char* entry : {"c:\\apps\\edit.exe /x", "c:\\apps\\edit.exe"})
            dialog.ProgramBox->AddString(entry);
    }

    std::string EditText()
    {
        char text[256];
        dialog.ProgramBox->GetText(text, sizeof text);
        return text;
    }

    ManagerLikeDialog dialog;
};

TEST_F(DialogControls, SetTextSelectsTheFirstEntryThatBeginsWithTheTextAndShowsAllOfIt)
{
    dialog.ProgramBox->SetText("C:\\APPS\\EDIT.EXE");
    EXPECT_EQ(dialog.ProgramBox->GetSelIndex(), 0) << "searched from the first entry, ignoring case";
    EXPECT_EQ(EditText(), "c:\\apps\\edit.exe /x");
}

TEST_F(DialogControls, SetTextOfAnUnlistedTextPutsItInTheEditFieldAllSelected)
{
    // Starts from entry 1, so that an unchanged selection can be told from one that was cleared or
    // moved to 0.
    dialog.ProgramBox->SetSelIndex(1);
    dialog.ProgramBox->SetText("d:\\tools\\grep.exe");
    EXPECT_EQ(dialog.ProgramBox->GetSelIndex(), 1) << "the selection stays";
    EXPECT_EQ(EditText(), "d:\\tools\\grep.exe");
    const auto selection = static_cast<DWORD>(SendMessage(dialog.ProgramBox->GetHandle(), CB_GETEDITSEL, 0, 0));
    // The low word is the start and the high word the end of the selection; the text has 17
    // characters, so 0 to 17 covers all of it.
    EXPECT_EQ(selection, static_cast<DWORD>(MAKELONG(0, 17)));
}

TEST_F(DialogControls, SetTextOfNothingOnlyEmptiesTheEditField)
{
    dialog.ProgramBox->SetText("");
    EXPECT_EQ(dialog.ProgramBox->GetSelIndex(), CB_ERR) << "every entry begins with the empty text; none is chosen";
    EXPECT_EQ(EditText(), "");
}

TEST_F(DialogControls, TheComboBoxObjectLimitsItsFieldAndReadsItsList)
{
    EXPECT_EQ(dialog.ProgramBox->GetCount(), 2);
    EXPECT_EQ(dialog.ProgramBox->InsertString("first", 0), 0);
    // The insertion moved the old entries to 1 and 2, so this removes the shorter path, and the
    // result is the number of entries left.
    EXPECT_EQ(dialog.ProgramBox->DeleteString(2), 2);
    char entry[64];
    EXPECT_EQ(dialog.ProgramBox->GetString(entry, 1), 19);
    EXPECT_STREQ(entry, "c:\\apps\\edit.exe /x");
    // -1 starts the search at the top; the match ignores case and needs only the beginning of the
    // entry.
    EXPECT_EQ(dialog.ProgramBox->FindString("FIR", -1), 0);

    SetFocus(dialog.ProgramBox->GetHandle());
    // Three characters more than the field accepts, so the limit has to cut the typing short.
    test::QueueTyping(std::string(130, 'x'));
    test::PumpMessages();
    EXPECT_EQ(dialog.ProgramBox->GetTextLen(), 127) << "text length 128 leaves 127 characters to type";
}

TEST_F(DialogControls, AStaticObjectWithAPaintHandlerPaintsTheStaticInsteadOfIt)
{
    const HWND icon = dialog.IconFileText->GetHandle();
    ASSERT_NE(icon, nullptr);
    dialog.IconFileText->SetText("c:\\apps\\edit.exe");
    test::PumpMessages();
    EXPECT_GT(dialog.IconFileText->paints, 0);
    const platform::Image pixels = platform::FindWindowRecord(icon)->surface->snapshot();
    // Counts pixels whose lower 24 bits are zero; the top byte is masked off and does not matter.
    int black = 0;
    for (const auto pixel : pixels.pixels)
        black += (pixel & 0xFFFFFF) == 0;
    EXPECT_EQ(black, pixels.width * pixels.height) << "the static's own text painting did not run";
    char text[64];
    // BlackStatic's table has only the paint entry, so setting and getting the text still go to
    // the ordinary static, which returns the length 16.
    EXPECT_EQ(dialog.IconFileText->GetText(text, sizeof text), 16) << "the rest is the static's own processing";
}

} // namespace
