// DrawFocusRect: inverted dots on a window's client area, and on the screen an outline over
// every window that the same call at the same rectangle takes away again.

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/base/values/gdi.h"
#include "platform/base/values/window_styles.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/host/application.h"
#include "platform/host/screen_outline.h"
#include "platform/host/window_surface.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_record.h"

namespace {

// Snapshot pixels are compared with these as whole 32-bit values, so the highest byte has to be FF
// in an inverted pixel too.
constexpr std::uint32_t white = 0xFFFFFFFF;
constexpr std::uint32_t black = 0xFF000000;

bool sameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(ScreenFocusRect, ShowsAnOutlineUntilTheSameRectangleIsDrawnAgain)
{
    // A null window asks for the device context of the whole screen, and the same null goes to
    // ReleaseDC at the end.
    const HDC screen = GetDC(nullptr);
    // The two overlap almost entirely and differ by one pixel in left and right, so an outline is
    // taken away only by an exact match of the rectangle. Outlines are listed in the order they
    // were drawn.
    const RECT first{100, 100, 142, 142};
    const RECT second{101, 100, 143, 142};
    DrawFocusRect(screen, &first);
    DrawFocusRect(screen, &second);
    auto shown = platform::host::ScreenOutlines();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(sameRect(shown[0], first));
    EXPECT_TRUE(sameRect(shown[1], second));

    // The older outline goes while the newer one stays, so removal goes by rectangle and not by
    // last drawn, first removed.
    DrawFocusRect(screen, &first);
    shown = platform::host::ScreenOutlines();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(sameRect(shown[0], second));
    DrawFocusRect(screen, &second);
    EXPECT_TRUE(platform::host::ScreenOutlines().empty());
    ReleaseDC(nullptr, screen);
}

int visibleOutlineWindows()
{
    int count = 0;
    // An outline window is told from other top-level windows by letting input through to what lies
    // beneath it. Hidden ones do not count.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        count += widget->isVisible() && widget->windowFlags().testFlag(Qt::WindowTransparentForInput) ? 1 : 0;
    return count;
}

TEST(ScreenFocusRect, ADragMovesOneOutlineWindowThatGoesWhenTheEventLoopRunsAfterTheDrop)
{
    // Events left over from before are handled first, so that the count read next is a steady base
    // for the comparison below.
    platform::host::ProcessPendingEvents();
    const auto madeBefore = platform::host::ScreenOutlineWindowsCreated();
    const HDC screen = GetDC(nullptr);
    RECT outline{100, 100, 142, 142};
    DrawFocusRect(screen, &outline);
    // Each step draws at the old place, which removes the outline, moves 7 pixels to the right and
    // draws again. Events are handled only while an outline is up, so the one window can follow
    // it. After five steps left has gone from 100 to 135.
    for (int step = 0; step < 5; ++step) {
        DrawFocusRect(screen, &outline);
        outline.left += 7;
        outline.right += 7;
        DrawFocusRect(screen, &outline);
        platform::host::ProcessPendingEvents();
        EXPECT_EQ(visibleOutlineWindows(), 1);
    }
    // The outline grows from 42 to 52 pixels in width, which tests a change of size as well as of
    // place.
    const RECT larger{outline.left, outline.top, outline.right + 10, outline.bottom};
    DrawFocusRect(screen, &outline);
    DrawFocusRect(screen, &larger);
    EXPECT_EQ(platform::host::ScreenOutlineWindowsCreated(), madeBefore + 1) << "moved and reshaped, not made again";

    // This removes the last outline, but the window itself goes only when pending events are
    // handled, which is what lets a drag remove and redraw without making a new window each time.
    DrawFocusRect(screen, &larger);
    ReleaseDC(nullptr, screen);
    platform::host::ProcessPendingEvents();
    EXPECT_EQ(visibleOutlineWindows(), 0) << "the window goes once the drop is handled";
}

LRESULT plainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(window, message, wParam, lParam);
}

TEST(WindowFocusRect, InvertsEveryOtherPixelOfTheEdgeAndDrawingItTwiceLeavesNothing)
{
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = &plainProcedure;
    windowClass.lpszClassName = "FocusRectTest";
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RegisterClass(&windowClass);
    const HWND window
        = CreateWindow("FocusRectTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
    const HDC dc = GetDC(window);
    RECT client{0, 0, 20, 20};
    // The client area is filled explicitly, so that the inverted dots start from known white
    // pixels.
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // The record is looked up at each call, so each snapshot shows what has been drawn up to then.
    const auto pixels = [window] { return platform::FindWindowRecord(window)->surface->snapshot(); };
    const auto before = pixels();

    // Right and bottom lie outside the rectangle, so the frame covers x from 2 to 8 and y from 3
    // to 7. That is why the right edge is tested at 8 and the bottom edge at 7. For example (3, 3)
    // adds up to 6 and is black, while (8, 3) adds up to 11 and stays white. The four points
    // inside and outside all have even sums, so they are white only because they are off the
    // frame.
    const RECT focus{2, 3, 9, 8};
    DrawFocusRect(dc, &focus);
    const auto dotted = pixels();
    // The dots are the pixels whose coordinates add up to an even number.
    const struct {
        int x, y;
        std::uint32_t colour;
    } expected[] = {
        {3, 3, black}, {2, 3, white}, {4, 3, white}, {8, 3, white}, // top edge
        {7, 7, black}, {8, 7, white},                               // bottom edge
        {2, 4, black}, {2, 5, white},                               // left edge
        {8, 4, black}, {8, 5, white},                               // right edge
        {5, 5, white}, {9, 3, white}, {4, 8, white}, {1, 3, white}, // inside and outside
    };
    for (const auto& pixel : expected)
        EXPECT_EQ(dotted.at(pixel.x, pixel.y), pixel.colour) << pixel.x << "," << pixel.y;

    // The second call inverts the same dots back, and comparing all pixels also shows that nothing
    // beyond the points listed above was left changed.
    DrawFocusRect(dc, &focus);
    EXPECT_EQ(pixels().pixels, before.pixels);
    ReleaseDC(window, dc);
    DestroyWindow(window);
}

} // namespace
