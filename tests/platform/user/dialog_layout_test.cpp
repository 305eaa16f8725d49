// A dialog template becomes a dialog window with the right controls at the right pixel
// rectangles: dialog units come from the template's font, measured here through the dialog's
// own device context.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/resources/kelvane_resources.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/gdi.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/kernel/module.h"
#include "platform/user/dialog.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "tests/support/plain_window.h"

namespace {

// Creates dialogs from two templates and compares their windows with pixel rectangles computed
// independently from the template's dialog units. The tests measure the dialog's font for the base
// units, scale the expected units with the same rounding, and read the real places back in client
// coordinates. The first test walks all children of DIALOG_1 in order; the second checks an owned
// dialog that uses the system font. The fixture owns only the dialog handle, so a test destroys
// other windows itself.
HINSTANCE Launcher() { return platform::RegisterModule({"/opt/test/kelvane", KelvaneResources()}); }

// Accepts the default focus and otherwise changes nothing, so the layout seen is the dialog
// manager's own.
BOOL KeepDefaults(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

struct BaseUnits {
    int x;
    int y;
};

// The standard measure: the average advance of the 52 letters, and the line height.
BaseUnits MeasureDialogFont(HWND dialog)
{
    const HDC dc = GetDC(dialog);
    // A device context starts out with the system font, so without this step every dialog would
    // seem to have the same base units.
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0)));
    const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE size;
    GetTextExtentPoint(dc, letters, 52, &size);
    ReleaseDC(dialog, dc);
    // Dividing by 26 gives twice the average width, and adding one before halving rounds to the
    // nearest pixel. A width of 338 gives 13, then 14 / 2 = 7, where the exact average is 6.5.
    return BaseUnits{(size.cx / 26 + 1) / 2, size.cy};
}

// Adding half the divisor rounds to the nearest pixel for units that are not negative. With a base
// of 6, 45 horizontal units give (270 + 2) / 4 = 68, where the exact value is 67.5. Horizontal
// units use the divisor 4, vertical ones 8.
int Round(int units, int base, int divisor) { return (units * base + divisor / 2) / divisor; }

// One expected child of the dialog. Several statics share the identifier -1, so entries are
// matched by their position in the list and not looked up by identifier.
struct Control {
    std::string className;
    int id;
    RECT units; // x, y, width, height in dialog units
};

std::string ClassOf(HWND window)
{
    char name[64];
    GetClassName(window, name, sizeof name);
    return name;
}

// The control's rectangle in the dialog's client coordinates: left, top, width, height.
RECT PlaceOf(HWND dialog, HWND control)
{
    RECT rect;
    GetWindowRect(control, &rect);
    // Only the corner needs converting; moving to client coordinates does not change the width or
    // height.
    POINT origin{rect.left, rect.top};
    ScreenToClient(dialog, &origin);
    return RECT{origin.x, origin.y, rect.right - rect.left, rect.bottom - rect.top};
}

class DialogLayout : public testing::Test {
protected:
    void SetUp() override
    {
        platform::SetScreenSizeForTesting(1024, 768);
        platform::ResetMessageQueue();
    }
    void TearDown() override
    {
        // A dialog may already have gone with its owner, as in the second test, so the handle is
        // checked before it is destroyed.
        if (IsWindow(dialog))
            DestroyWindow(dialog);
    }

    HWND dialog = nullptr;
};

TEST_F(DialogLayout, ManagerDialogControlsSitAtTheirTemplateRectanglesInTheHelvFont)
{
    dialog = CreateDialog(Launcher(), "DIALOG_1", nullptr, &KeepDefaults);
    ASSERT_NE(dialog, nullptr);
    const BaseUnits base = MeasureDialogFont(dialog);
    // "Helv" 8 is the desktop's sans-serif at eight points: a small font, not the system font.
    EXPECT_GE(base.x, 4);
    EXPECT_LE(base.x, 8);
    EXPECT_GE(base.y, 10);
    EXPECT_LE(base.y, 16);
    EXPECT_NE(SendMessage(dialog, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(GetStockObject(SYSTEM_FONT)));

    // Four horizontal and eight vertical units are exactly one base unit each way, so the mapped
    // rectangle shows the dialog manager's own base units beside the measured ones.
    RECT four{0, 0, 4, 8};
    ASSERT_TRUE(MapDialogRect(dialog, &four));
    EXPECT_EQ(four.right, base.x);
    EXPECT_EQ(four.bottom, base.y);

    RECT client;
    GetClientRect(dialog, &client);
    // The template's size describes the client area, so the caption and frame come on top of it.
    // The position below likewise refers to the client area's corner, not the window's.
    EXPECT_EQ(client.right, Round(282, base.x, 4));
    EXPECT_EQ(client.bottom, Round(125, base.y, 8));
    POINT clientOrigin{0, 0};
    ClientToScreen(dialog, &clientOrigin);
    EXPECT_EQ(clientOrigin.x, Round(36, base.x, 4)) << "a dialog without owner is placed on the screen";
    EXPECT_EQ(clientOrigin.y, Round(61, base.y, 8));
    EXPECT_TRUE(IsWindowVisible(dialog)) << "the template has WS_VISIBLE";
    EXPECT_TRUE(GetWindowLong(dialog, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    // Visibility has its own check above, so the bit is removed from both sides here.
    EXPECT_EQ(GetWindowLong(dialog, GWL_STYLE) & ~WS_VISIBLE, static_cast<LONG>(0x10C800C0 & ~WS_VISIBLE));

    const std::vector<Control> expected = {
        {"STATIC", -1, {45, 17, 31, 8}},
        {"COMBOBOX", 101, {84, 15, 192, 74}},
        {"BUTTON", 110, {148, 34, 54, 11}},
        {"STATIC", -1, {86, 46, 37, 18}},
        {"EDIT", 130, {126, 52, 149, 12}},
        {"STATIC", -1, {86, 73, 37, 8}},
        {"EDIT", 105, {126, 71, 97, 12}},
        {"STATIC", -1, {86, 91, 37, 8}},
        {"STATIC", 107, {126, 91, 149, 10}},
        {"BUTTON", 1, {3, 34, 36, 14}},
        {"BUTTON", 103, {45, 34, 36, 14}},
        {"BUTTON", 106, {3, 57, 36, 14}},
        {"BUTTON", 104, {45, 57, 36, 14}},
        {"BUTTON", 108, {3, 80, 36, 14}},
        {"BUTTON", 102, {45, 80, 36, 14}},
        {"STATIC", -1, {14, 7, 18, 20}},
        {"BUTTON", 109, {108, 109, 141, 12}},
        {"STATIC", 150, {21, 107, 27, 8}},
        {"STATIC", 151, {69, 107, 31, 8}},
        {"STATIC", -1, {4, 107, 16, 8}},
        {"STATIC", -1, {52, 107, 16, 8}},
    };
    // The first child and its following siblings come in template order, which lets the list be
    // compared step by step.
    HWND control = GetWindow(dialog, GW_CHILD);
    for (const Control& want : expected) {
        SCOPED_TRACE("control " + std::to_string(want.id) + " at " + std::to_string(want.units.left) + ","
            + std::to_string(want.units.top));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(ClassOf(control), want.className);
        EXPECT_EQ(GetDlgCtrlID(control), want.id);
        // Controls have to carry the dialog's font; otherwise their text would not fit rectangles
        // scaled from it.
        EXPECT_EQ(SendMessage(control, WM_GETFONT, 0, 0), SendMessage(dialog, WM_GETFONT, 0, 0));
        const RECT place = PlaceOf(dialog, control);
        EXPECT_EQ(place.left, Round(want.units.left, base.x, 4));
        EXPECT_EQ(place.top, Round(want.units.top, base.y, 8));
        // The low style bits mean different things for each class: a BS_AUTOCHECKBOX button has
        // the same value as SS_ICON. The class name is therefore part of the test.
        const bool icon = (GetWindowLong(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && want.className == "STATIC";
        if (icon) {
            // An icon static takes the icon's size.
            EXPECT_EQ(place.right, 32);
            EXPECT_EQ(place.bottom, 32);
            EXPECT_NE(SendMessage(control, STM_GETICON, 0, 0), 0) << "the static shows ICON_1";
        } else if (want.className == "COMBOBOX") {
            // A drop-down combo box is as high as its edit field; the template's height is the
            // dropped list's.
            EXPECT_EQ(place.right, Round(want.units.right, base.x, 4));
            EXPECT_GT(place.bottom, base.y);
            // With a base height of 13, the template's 74 units are 120 pixels, so the closed box
            // has to be higher than 13 and lower than 60.
            EXPECT_LT(place.bottom, Round(want.units.bottom, base.y, 8) / 2);
        } else {
            EXPECT_EQ(place.right, Round(want.units.right, base.x, 4));
            EXPECT_EQ(place.bottom, Round(want.units.bottom, base.y, 8));
        }
        control = GetWindow(control, GW_HWNDNEXT);
    }
    EXPECT_EQ(control, nullptr) << "no control beyond the template's";
}

TEST_F(DialogLayout, TemplateWithoutFontUsesTheSystemFontAndIsPlacedFromItsOwnersClientArea)
{
    // A bare popup has no caption or border, so its client area begins at its own corner and the
    // owner's offset is simply 100 and 50.
    const HWND owner = test::CreatePlainWindow(WS_POPUP | WS_VISIBLE, RECT{100, 50, 400, 250});
    dialog = CreateDialog(Launcher(), "DIALOG_2", owner, &KeepDefaults);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SendMessage(dialog, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(GetStockObject(SYSTEM_FONT)));
    const BaseUnits base = MeasureDialogFont(dialog);
    // DIALOG_1 is created only to measure its font and is destroyed before the lambda returns, so
    // no second dialog stays around for the checks below.
    const BaseUnits small{[] {
        const HWND manager = CreateDialog(Launcher(), "DIALOG_1", nullptr, &KeepDefaults);
        const BaseUnits measured = MeasureDialogFont(manager);
        DestroyWindow(manager);
        return measured;
    }()};
    EXPECT_GT(base.x, small.x) << "the system font is wider than Helv 8";
    EXPECT_FALSE(IsWindowVisible(dialog)) << "the template has no WS_VISIBLE";

    POINT clientOrigin{0, 0};
    ClientToScreen(dialog, &clientOrigin);
    // With a base width of 8, the 92 units are 184 pixels, which puts the client area at x = 284
    // on the screen.
    EXPECT_EQ(clientOrigin.x, 100 + Round(92, base.x, 4));
    EXPECT_EQ(clientOrigin.y, 50 + Round(61, base.y, 8));
    EXPECT_EQ(GetParent(dialog), owner);

    // The frame is reached as the sibling just before control 2, so this also depends on the
    // template's order.
    const RECT frame = PlaceOf(dialog, GetWindow(GetDlgItem(dialog, 2), GW_HWNDPREV));
    EXPECT_EQ(frame.left, Round(74, base.x, 4)) << "the black frame round the step buttons";
    EXPECT_EQ(frame.right, Round(46, base.x, 4));
    const RECT preview = PlaceOf(dialog, GetDlgItem(dialog, 105));
    EXPECT_EQ(preview.top, Round(43, base.y, 8));
    EXPECT_EQ(preview.bottom, Round(27, base.y, 8));
    // The owner goes first on purpose: the dialog must disappear without a call of its own.
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(dialog)) << "a dialog is destroyed with its owner";
}

} // namespace
