// Static controls paint themselves through their device context in WM_PAINT: labels aligned
// as their style says, filled rectangles, frames and icons; a program that subclasses one
// paints it instead.

#include <cstdint>

#include <gtest/gtest.h>

#include "launcher/resources/kelvane_resources.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/gdi.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/system.h"
#include "platform/base/values/window_commands.h"
#include "platform/gdi/dialog_font.h"
#include "platform/gdi/drawing.h"
#include "platform/host/window_surface.h"
#include "platform/kernel/module.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_units.h"
#include "platform/user/icon.h"
#include "platform/user/load_icon.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"
#include "tests/support/message_pump.h"

namespace {

HINSTANCE Launcher() { return platform::RegisterModule({"/opt/test/kelvane", KelvaneResources()}); }

// Both ids belong to DIALOG_2, which SetUp opens. The tests use IdcIconCount as their general
// label and rewrite its text, style, size or procedure as they need.
constexpr int IdcIconPreview = 105;
constexpr int IdcIconCount = 120;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;

// Returning FALSE for everything but WM_INITDIALOG leaves the rest to the dialog's own handling,
// so the statics are painted with the default colours.
BOOL KeepDefaults(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// What the control shows, in its own window coordinates.
platform::Image PixelsOf(HWND window) { return platform::FindWindowRecord(window)->surface->snapshot(); }

// Drops the top byte, so that pixels compare with White and Black whatever their alpha is.
std::uint32_t Rgb(const platform::Image& image, int x, int y) { return image.at(x, y) & 0xFFFFFF; }

// For an image without ink, left and right stay -1 and noneDarkerThanGrey stays true, so that flag
// says something only when pixels is above zero.
struct Ink {
    int left = -1;
    int right = -1;
    int pixels = 0;
    bool noneDarkerThanGrey = true;
};

// Where the image has pixels that are not white.
Ink InkOf(const platform::Image& image)
{
    Ink ink;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t rgb = Rgb(image, x, y);
            if (rgb == White)
                continue;
            ++ink.pixels;
            // Light means 0x80 or more in all three channels: 0x808080 passes, 0x80807F does not.
            // One darker pixel turns the flag false for the rest of the scan.
            const bool light = ((rgb >> 16) & 0xFF) >= 0x80 && ((rgb >> 8) & 0xFF) >= 0x80 && (rgb & 0xFF) >= 0x80;
            ink.noneDarkerThanGrey = ink.noneDarkerThanGrey && light;
            // The starting -1 has to be replaced rather than compared: with first ink at x = 7,
            // min(-1, 7) would stay -1. The maximum for the right edge needs no such case.
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    return ink;
}

class Static : public testing::Test {
protected:
    void SetUp() override
    {
        platform::SetScreenSizeForTesting(1024, 768);
        platform::ResetMessageQueue();
        dialog = CreateDialog(Launcher(), "DIALOG_2", nullptr, &KeepDefaults);
        ASSERT_NE(dialog, nullptr);
        ShowWindow(dialog, SW_SHOWNORMAL);
        test::PumpMessages();
    }
    void TearDown() override { DestroyWindow(dialog); }

    void Repaint(HWND control)
    {
        // Invalidating only marks the area; the painting comes when the queue is pumped. TRUE asks
        // for the background to be erased too, so that ink from an earlier text or alignment does
        // not stay behind.
        InvalidateRect(control, nullptr, TRUE);
        test::PumpMessages();
    }

    HWND dialog = nullptr;
};

TEST_F(Static, LabelsAreAlignedAsTheirStyleSays)
{
    const HWND label = GetDlgItem(dialog, IdcIconCount);
    SetWindowText(label, "8");
    // The type bits of a static's style hold one number, not separate flags, so the old type must
    // be cleared before another is or-ed in.
    const LONG base = GetWindowLong(label, GWL_STYLE) & ~static_cast<LONG>(SS_TYPEMASK);
    RECT client;
    GetClientRect(label, &client);
    const int width = client.right;
    struct Case {
        DWORD alignment;
        const char* name;
    };
    for (const Case c : {Case{SS_LEFT, "left"}, Case{SS_CENTER, "centre"}, Case{SS_RIGHT, "right"}}) {
        SetWindowLongPtr(label, GWL_STYLE, base | static_cast<LONG>(c.alignment));
        Repaint(label);
        const Ink ink = InkOf(PixelsOf(label));
        SCOPED_TRACE(c.name);
        ASSERT_GT(ink.pixels, 0);
        // Left ink must start in the first three columns and right ink must end in the last three.
        // Ink exactly in the middle has left + right equal to width - 1, for example 48 + 51 = 99
        // in a width of 100; a sum off by 3 is a shift of one and a half pixels.
        if (c.alignment == SS_LEFT)
            EXPECT_LT(ink.left, 3);
        else if (c.alignment == SS_RIGHT)
            EXPECT_GT(ink.right, width - 4);
        else
            EXPECT_LE(std::abs((ink.left + ink.right) - (width - 1)), 3);
    }
}

TEST_F(Static, ADisabledLabelIsGreyAndAnEmptyOneShowsNothing)
{
    const HWND label = GetDlgItem(dialog, IdcIconCount);
    EXPECT_EQ(InkOf(PixelsOf(label)).pixels, 0);
    SetWindowText(label, "42");
    EnableWindow(label, FALSE);
    test::PumpMessages();
    const Ink ink = InkOf(PixelsOf(label));
    // Checked before the colour, because a label that drew nothing would also count as having no
    // dark pixel.
    EXPECT_GT(ink.pixels, 0);
    EXPECT_TRUE(ink.noneDarkerThanGrey);
    EnableWindow(label, TRUE);
    test::PumpMessages();
    EXPECT_FALSE(InkOf(PixelsOf(label)).noneDarkerThanGrey) << "enabled, it is black again";
}

TEST_F(Static, RectanglesAndFramesFillOrOutlineTheirArea)
{
    const HWND preview = GetDlgItem(dialog, IdcIconPreview); // SS_WHITERECT with a border
    const platform::Image white = PixelsOf(preview);
    EXPECT_EQ(Rgb(white, 0, 0), Black) << "the border";
    EXPECT_EQ(Rgb(white, white.width / 2, white.height / 2), White);
    // A border one pixel wide, with each corner counted once: 10 by 6 gives 2 * 16 - 4 = 28. One
    // stray pixel inside would raise the count.
    EXPECT_EQ(InkOf(white).pixels, 2 * (white.width + white.height) - 4) << "nothing but the border is dark";

    // The frame is found by its place just before the Cancel button among the dialog's controls,
    // so this line depends on their order in the template.
    const HWND frame = GetWindow(GetDlgItem(dialog, IDCANCEL), GW_HWNDPREV); // SS_BLACKFRAME
    const platform::Image outline = PixelsOf(frame);
    EXPECT_EQ(Rgb(outline, 0, outline.height / 2), Black);
    // The last corner shows that the frame reaches the right and bottom edges instead of stopping
    // one pixel short.
    EXPECT_EQ(Rgb(outline, outline.width - 1, outline.height - 1), Black);
}

TEST_F(Static, AnIconStaticShowsItsIconAndTakesAnotherOneFromStmSetIcon)
{
    // The icon static is in DIALOG_1, so this test opens a second dialog, and destroys it itself
    // to watch the icon count.
    const HWND manager = CreateDialog(Launcher(), "DIALOG_1", nullptr, &KeepDefaults);
    const HWND icon = GetWindow(GetDlgItem(manager, 102), GW_HWNDNEXT); // the ICON_1 static
    test::PumpMessages();
    const platform::Image* picture = platform::IconImage(reinterpret_cast<HICON>(SendMessage(icon, STM_GETICON, 0, 0)));
    ASSERT_NE(picture, nullptr);
    const platform::Image shown = PixelsOf(icon);
    // Counts matching pixels among the fully opaque ones. Where the icon is transparent or half
    // transparent the background shows through, so those pixels cannot be compared.
    int same = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            same += (picture->at(x, y) >> 24) == 0xFF && Rgb(shown, x, y) == (picture->at(x, y) & 0xFFFFFF);
    EXPECT_GT(same, 100) << "the icon's opaque pixels are drawn";

    const HICON other = LoadIcon(nullptr, IDI_HAND);
    const auto previous = SendMessage(icon, STM_SETICON, reinterpret_cast<WPARAM>(other), 0);
    EXPECT_NE(previous, 0);
    EXPECT_EQ(SendMessage(icon, STM_GETICON, 0, 0), reinterpret_cast<LRESULT>(other));
    // Taken after the exchange, while the icon from the template is still alive although no longer
    // shown. Destroying the dialog must lower the count by exactly one: releasing the icon set by
    // the program as well would make it two, and releasing the first one during STM_SETICON would
    // make it none.
    const std::size_t icons = platform::LiveIconCount();
    DestroyWindow(manager);
    EXPECT_EQ(platform::LiveIconCount(), icons - 1) << "the static releases the icon it loaded, and only that one";
}

// Kept outside the procedure because PaintBlack has to hand on the messages it does not treat
// itself, and its parameters give it no way to learn the former procedure.
WNDPROC originalStaticProcedure = nullptr;

LRESULT PaintBlack(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return CallWindowProc(originalStaticProcedure, window, message, wParam, lParam);
    PAINTSTRUCT paint;
    // BeginPaint also marks the area as painted, without which WM_PAINT would keep coming; it must
    // be paired with EndPaint. The message is not passed on, so the static's own painting does not
    // run.
    const HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, GetStockObject(BLACK_BRUSH));
    EndPaint(window, &paint);
    return 0;
}

TEST_F(Static, ASubclassedStaticPaintsItsOwnWay)
{
    const HWND label = GetDlgItem(dialog, IdcIconCount);
    SetWindowText(label, "7");
    originalStaticProcedure
        = reinterpret_cast<WNDPROC>(SetWindowLongPtr(label, GWL_WNDPROC, reinterpret_cast<std::intptr_t>(&PaintBlack)));
    Repaint(label);
    const platform::Image pixels = PixelsOf(label);
    // The fill covers the client area, and the count is taken over the whole window, so a single
    // white pixel left from the static's own background would fail this.
    EXPECT_EQ(InkOf(pixels).pixels, pixels.width * pixels.height) << "only the subclass painted";
}

// Wrapped lines lie one font height apart, the height dialog units are measured in, so a label
// two units of eight high shows two whole lines; only blanks break a line, so a long path stays
// on its line, cut at the edge, instead of showing the tops of a second line.
TEST_F(Static, WrappedLinesAreOneDialogLineApartAndBreakOnlyAtBlanks)
{
    const HWND label = GetDlgItem(dialog, IdcIconCount);
    const auto font = reinterpret_cast<HFONT>(SendMessage(label, WM_GETFONT, 0, 0));
    const int line = platform::BaseUnitsOf(platform::FontDescriptionOf(font)).y;
    // Room for exactly two lines, and too narrow for both words side by side, so the blank between
    // them becomes the line break. SWP_NOMOVE makes the two zeros count for nothing.
    SetWindowPos(label, nullptr, 0, 0, 60, 2 * line, SWP_NOMOVE | SWP_NOZORDER);
    SetWindowText(label, "Mgjq Mgjq");
    Repaint(label);
    const platform::Image both = PixelsOf(label);
    // Without this a label that stayed blank would pass the comparison below, since two empty
    // halves are equal too.
    ASSERT_GT(InkOf(both).pixels, 0);
    int differing = 0;
    for (int y = 0; y < line; ++y)
        for (int x = 0; x < both.width; ++x)
            differing += Rgb(both, x, y) != Rgb(both, x, y + line);
    EXPECT_EQ(differing, 0) << "the second line is the first one line height lower, descenders and all";

    SetWindowText(label, "/usr/share/icons/hicolor/48x48/apps/calculator.png");
    Repaint(label);
    const platform::Image path = PixelsOf(label);
    // Counts ink from the second line's first row down; the text has to stay wholly above it.
    int lowerInk = 0;
    for (int y = line; y < path.height; ++y)
        for (int x = 0; x < path.width; ++x)
            lowerInk += Rgb(path, x, y) != White;
    EXPECT_GT(InkOf(path).pixels, 0);
    EXPECT_EQ(lowerInk, 0) << "a path without blanks keeps to its line";
}

} // namespace
