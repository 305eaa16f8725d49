// The programs' dialog templates, read from their embedded resource scripts, hold the
// positions, styles, identifiers and texts the dialogs are built from.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "installer/ardwick_resources.h"
#include "launcher/resources/kelvane_resources.h"
#include "platform/kernel/module.h"
#include "platform/resources/module_resources.h"

namespace {

// Each test registers a program's resources as a module, looks up a template by name through the
// returned handle, checks the header fields itself and passes the controls to ExpectItems.
// Registration happens anew on each call of these two functions. The last test compares pointers
// obtained through two separate calls, so registering the same module again must still lead to the
// same template object.
HINSTANCE Launcher() { return platform::RegisterModule({"/opt/test/kelvane", KelvaneResources()}); }
HINSTANCE Installer() { return platform::RegisterModule({"/opt/test/ardwick", ArdwickResources()}); }

// The expected lists fill this by position. The four coordinates and the id are all plain ints, so
// changing the member order would still compile and compare the wrong values.
struct Item {
    std::string className;
    int id;
    DWORD style;
    int x, y, cx, cy;
    std::string text;
};

void ExpectItems(const platform::DialogTemplate& dialog, const std::vector<Item>& expected)
{
    // Stops the helper before the loop can index past the shorter list. The assertion returns from
    // this function only, so the calling test carries on with its remaining checks.
    ASSERT_EQ(dialog.items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& item = dialog.items[i];
        const auto& want = expected[i];
        // The index is needed in the message because many controls share the id -1 and several
        // have an empty text.
        SCOPED_TRACE("item " + std::to_string(i) + " (" + want.text + ")");
        EXPECT_EQ(item.className, want.className);
        EXPECT_EQ(item.id, want.id);
        EXPECT_EQ(item.style, want.style) << std::hex << item.style;
        EXPECT_EQ(item.x, want.x);
        EXPECT_EQ(item.y, want.y);
        EXPECT_EQ(item.cx, want.cx);
        EXPECT_EQ(item.cy, want.cy);
        EXPECT_EQ(item.text, want.text);
    }
}

TEST(DialogTemplates, ManagerDialogHasEveryControlInTemplateOrder)
{
    const auto* dialog = platform::FindDialogTemplate(Launcher(), "DIALOG_1");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->style, 0x10C800C0u);
    EXPECT_EQ(dialog->x, 36);
    EXPECT_EQ(dialog->y, 61);
    EXPECT_EQ(dialog->cx, 282);
    EXPECT_EQ(dialog->cy, 125);
    EXPECT_EQ(dialog->caption, "");
    // A font is expected here because the style has the DS_SETFONT bit (0x40) set. DIALOG_2 lacks
    // that bit, and its size and face are expected as 0 and empty.
    EXPECT_EQ(dialog->pointSize, 8);
    EXPECT_EQ(dialog->faceName, "Helv");
    EXPECT_EQ(dialog->className, "");
    // Controls are compared index by index, so moving one in the script fails the test. Win32
    // takes the tab order from this order, and a label's mnemonic leads to the control after it:
    // "&Program:" comes right before combo box 101.
    ExpectItems(*dialog,
        {
            {"STATIC", -1, 0x50020002, 45, 17, 31, 8, "&Program:"},
            {"COMBOBOX", 101, 0x50010042, 84, 15, 192, 74, ""},
            {"BUTTON", 110, 0x50010000, 148, 34, 54, 11, "&Browse"},
            {"STATIC", -1, 0x50020002, 86, 46, 37, 18, "&Working Directory:"},
            {"EDIT", 130, 0x50810080, 126, 52, 149, 12, ""},
            {"STATIC", -1, 0x50020002, 86, 73, 37, 8, "&Title:"},
            {"EDIT", 105, 0x50810080, 126, 71, 97, 12, ""},
            {"STATIC", -1, 0x50020002, 86, 91, 37, 8, "Icon:"},
            {"STATIC", 107, 0x50020000, 126, 91, 149, 10, " "},
            {"BUTTON", 1, 0x50010001, 3, 34, 36, 14, "Done"},
            {"BUTTON", 103, 0x50010000, 45, 34, 36, 14, "&Add"},
            {"BUTTON", 106, 0x50010000, 3, 57, 36, 14, "&Modify"},
            {"BUTTON", 104, 0x50010000, 45, 57, 36, 14, "&Delete"},
            {"BUTTON", 108, 0x50010000, 3, 80, 36, 14, "&Help"},
            {"BUTTON", 102, 0x50010000, 45, 80, 36, 14, "&Icon"},
            {"STATIC", -1, 0x50000003, 14, 7, 18, 20, "ICON_1"},
            {"BUTTON", 109, 0x50010003, 108, 109, 141, 12, "Application Accepts Dropped &Files"},
            {"STATIC", 150, 0x50020000, 21, 107, 27, 8, ""},
            {"STATIC", 151, 0x50020000, 69, 107, 31, 8, ""},
            {"STATIC", -1, 0x50020000, 4, 107, 16, 8, "X ="},
            {"STATIC", -1, 0x50020000, 52, 107, 16, 8, "Y ="},
        });
}

TEST(DialogTemplates, IconPickerUsesTheSystemFontAndItsOwnControlStyles)
{
    const auto* dialog = platform::FindDialogTemplate(Launcher(), "DIALOG_2");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->style, 0x80C80080u); // WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME
    EXPECT_EQ(dialog->caption, "Kelvane - Find Icon");
    EXPECT_EQ(dialog->pointSize, 0);
    EXPECT_EQ(dialog->faceName, "");
    EXPECT_EQ(dialog->x, 92);
    EXPECT_EQ(dialog->y, 61);
    EXPECT_EQ(dialog->cx, 142);
    EXPECT_EQ(dialog->cy, 118);
    // Must hold before the fixed indices below are used, the highest being 13.
    ASSERT_EQ(dialog->items.size(), 14u);
    // Builds a temporary template from six chosen controls, which is enough because ExpectItems
    // reads nothing but the items. Failure messages count within this selection: "item 3" is the
    // template's item 7.
    ExpectItems({.items = {dialog->items[0], dialog->items[2], dialog->items[4], dialog->items[7], dialog->items[10],
                     dialog->items[13]}},
        {
            {"STATIC", 105, 0x50800006, 13, 43, 28, 27, ""},        // white rectangle with a border
            {"BUTTON", 103, 0x50010001, 54, 96, 33, 14, "&Select"}, // the default button
            {"EDIT", 104, 0x50810080, 6, 13, 129, 12, ""},
            {"STATIC", -1, 0x50000007, 74, 45, 46, 22, ""},  // black frame
            {"STATIC", 120, 0x50020001, 119, 78, 20, 8, ""}, // centred
            {"STATIC", 121, 0x50020000, 31, 78, 22, 8, ""},
        });
    EXPECT_EQ(dialog->items[5].text, "<-");
    EXPECT_EQ(dialog->items[6].text, "->");
}

TEST(DialogTemplates, InstallerSetupDialog)
{
    const auto* dialog = platform::FindDialogTemplate(Installer(), "SETUP");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->style, 0x80C000C0u); // WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT
    EXPECT_EQ(dialog->caption, "Ostrany Setup");
    EXPECT_EQ(dialog->pointSize, 8);
    EXPECT_EQ(dialog->faceName, "MS Sans Serif");
    EXPECT_EQ(dialog->x, 12);
    EXPECT_EQ(dialog->y, 17);
    EXPECT_EQ(dialog->cx, 204);
    EXPECT_EQ(dialog->cy, 87);
    // Ids 1 and 2 are Win32's IDOK and IDCANCEL, which the dialog manager also sends for Enter and
    // Esc.
    ExpectItems(*dialog,
        {
            {"BUTTON", 1, 0x50010001, 48, 64, 47, 14, "OK"},
            {"BUTTON", 2, 0x50010000, 107, 64, 47, 14, "Cancel"},
            {"STATIC", -1, 0x50020000, 38, 30, 142, 8, "Enter target directory for application:"},
            {"EDIT", 102, 0x50810080, 10, 45, 184, 12, ""},
            {"STATIC", 103, 0x50020001, 16, 11, 172, 8, " "},
        });
}

TEST(DialogTemplates, NamesMatchWithoutRegardToCaseAndStayWithinTheirModule)
{
    // Compares addresses, not contents. Two null results would be equal too, so this relies on the
    // first test to show that DIALOG_1 is found.
    EXPECT_EQ(platform::FindDialogTemplate(Launcher(), "dialog_1"),
        platform::FindDialogTemplate(Launcher(), "DIALOG_1"));
    // Both names exist, each in the other module, so a null result shows that the handle limits
    // the search.
    EXPECT_EQ(platform::FindDialogTemplate(Launcher(), "SETUP"), nullptr);
    EXPECT_EQ(platform::FindDialogTemplate(Installer(), "DIALOG_1"), nullptr);
    // MAKEINTRESOURCE packs a number into the pointer itself, so the lookup must not read it as a
    // string. The number 1 does not match the name DIALOG_1.
    EXPECT_EQ(platform::FindDialogTemplate(Launcher(), MAKEINTRESOURCE(1)), nullptr);
    EXPECT_EQ(platform::FindDialogTemplate(nullptr, "DIALOG_1"), nullptr);
}

} // namespace
