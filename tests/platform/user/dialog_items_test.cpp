// Reaching a dialog's controls by identifier: numbers shown the 16-bit way, read back, and
// check marks.

#include <string>

#include <gtest/gtest.h>

#include "launcher/resources/kelvane_resources.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/messages.h"
#include "platform/kernel/module.h"
#include "platform/user/dialog.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/window.h"

namespace {

// Builds a fresh DIALOG_1 for each test and works on its controls through their identifiers alone.
// The fixture fixes the screen size and resets the message queue before creating the dialog, then
// keeps the handle that the tests and the text helper share. Two table-driven tests write to one
// control and check what it shows or what number it yields. The last one switches a check box on
// and off, then asks for an identifier the dialog does not have.
HINSTANCE Launcher() { return platform::RegisterModule({"/opt/test/kelvane", KelvaneResources()}); }

constexpr int IdcXPos = 150;
constexpr int IdcDropFiles = 109;

// TRUE for WM_INITDIALOG lets the dialog manager choose the first focus; FALSE leaves every other
// message to its default handling.
BOOL KeepDefaults(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

class DialogItems : public testing::Test {
protected:
    void SetUp() override
    {
        platform::SetScreenSizeForTesting(1024, 768);
        platform::ResetMessageQueue();
        dialog = CreateDialog(Launcher(), "DIALOG_1", nullptr, &KeepDefaults);
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override { DestroyWindow(dialog); }

    std::string Text(int id) const
    {
        char text[64];
        GetDlgItemText(dialog, id, text, sizeof text);
        return text;
    }

    HWND dialog = nullptr;
};

TEST_F(DialogItems, NumbersAreShownAsTheSixteenBitValuesTheyStandFor)
{
    struct Case {
        int value;
        BOOL isSigned;
        const char* shown;
    };
    const Case cases[] = {
        {10, FALSE, "10"},
        {-5, FALSE, "65531"}, // a button dragged past the screen's left edge
        {-5, TRUE, "-5"},
        {65535, FALSE, "65535"},
        {0, TRUE, "0"},
    };
    for (const Case& c : cases) {
        // The cast makes -5 into 0xFFFFFFFB. Its low word 0xFFFB is what counts: 65531 when shown
        // unsigned, -5 when shown signed.
        SetDlgItemInt(dialog, IdcXPos, static_cast<UINT>(c.value), c.isSigned);
        EXPECT_EQ(Text(IdcXPos), c.shown) << c.value;
    }
}

TEST_F(DialogItems, GetDlgItemIntReadsANumberOrSaysItIsNone)
{
    struct Case {
        const char* text;
        BOOL isSigned;
        BOOL translated;
        UINT value;
    };
    // Surrounding blanks are accepted, but one stray character rejects the whole text. 70000 fails
    // because it exceeds 65535, the largest unsigned 16-bit value.
    const Case cases[] = {
        {"42", FALSE, TRUE, 42},
        {" 7 ", FALSE, TRUE, 7},
        {"-3", TRUE, TRUE, static_cast<UINT>(-3)},
        {"-3", FALSE, FALSE, 0},
        {"12x", FALSE, FALSE, 0},
        {"", FALSE, FALSE, 0},
        {"70000", FALSE, FALSE, 0},
    };
    for (const Case& c : cases) {
        SetDlgItemText(dialog, IdcXPos, c.text);
        // -1 is neither TRUE nor FALSE, so the check below fails if the call leaves the flag
        // unwritten.
        BOOL translated = -1;
        EXPECT_EQ(GetDlgItemInt(dialog, IdcXPos, &translated, c.isSigned), c.value) << c.text;
        EXPECT_EQ(translated, c.translated) << c.text;
    }
}

TEST_F(DialogItems, CheckMarksAndMissingItems)
{
    EXPECT_EQ(IsDlgButtonChecked(dialog, IdcDropFiles), 0u);
    EXPECT_TRUE(CheckDlgButton(dialog, IdcDropFiles, 1));
    EXPECT_EQ(IsDlgButtonChecked(dialog, IdcDropFiles), 1u);
    EXPECT_EQ(SendDlgItemMessage(dialog, IdcDropFiles, BM_GETCHECK, 0, 0), 1);
    CheckDlgButton(dialog, IdcDropFiles, 0);
    EXPECT_EQ(IsDlgButtonChecked(dialog, IdcDropFiles), 0u);

    // Starts non-empty, so the check shows that the failed read itself empties the buffer.
    char text[8] = "junk";
    EXPECT_EQ(GetDlgItemText(dialog, 999, text, sizeof text), 0);
    EXPECT_STREQ(text, "");
    EXPECT_FALSE(CheckDlgButton(dialog, 999, 1));
}

} // namespace
