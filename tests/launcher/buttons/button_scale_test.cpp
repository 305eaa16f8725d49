// Desktop buttons at the toolkit's scale factor (the build runs this program at 1, 1.5 and 2):
// saved places are screen pixels whatever the factor, a button is its scale-1 size times the
// factor in whole pixels with frame lines of equal width, and it keeps to the work area and
// comes back from a removed monitor as at scale 1.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/host/scale.h"
#include "platform/host/screen.h"
#include "platform/host/window_surface.h"
#include "platform/user/monitors.h"
#include "platform/user/window_record.h"
#include "tests/launcher/buttons/button_fixture.h"

namespace {

using platform::host::Monitor;

class ButtonAtScale : public test::ButtonTest {
protected:
    const double scale = platform::host::DeviceScale();
    // 42 at scale 1: a 32-pixel icon, two 4-pixel frames and a 2-pixel margin.
    const int size = static_cast<int>(std::lround(42 * scale));

    static POINT TopLeft(HWND window)
    {
        const RECT rect = WindowRectOf(window);
        return POINT{rect.left, rect.top};
    }
};

TEST_F(ButtonAtScale, IsItsScaleOneSizeTimesTheFactor)
{
    const struct {
        double scale;
        int size;
    } known[] = {{1, 42}, {1.5, 63}, {2, 84}};
    const char* asked = std::getenv("QT_SCALE_FACTOR");
    EXPECT_EQ(scale, asked ? std::stod(asked) : 1.0) << "the toolkit scales as the environment asks";
    for (const auto& k : known) {
        if (k.scale == scale) {
            EXPECT_EQ(size, k.size);
        }
    }
    const HWND button = ButtonOf(AddRecord("App", 101, 51));
    const RECT rect = WindowRectOf(button);
    EXPECT_EQ(rect.right - rect.left, size);
    EXPECT_EQ(rect.bottom - rect.top, size);
    EXPECT_EQ(rect.left, 101) << "saved places are screen pixels";
    EXPECT_EQ(rect.top, 51);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
}

TEST_F(ButtonAtScale, DrawsItsFrameInLinesOfEqualWholePixels)
{
    const HWND button = ButtonOf(AddRecord("App", 100, 100));
    const platform::Image shown = platform::FindWindowRecord(button)->surface->snapshot();
    ASSERT_EQ(shown.width, size) << "the surface holds one pixel per screen pixel";
    ASSERT_EQ(shown.height, size);
    const int line = GetSystemMetrics(SM_CXBORDER);
    const int frame = GetSystemMetrics(SM_CXDLGFRAME);
    EXPECT_EQ(line, static_cast<int>(std::lround(scale)));
    // Across the middle row, from the left edge and from the right edge alike.
    const int y = size / 2;
    std::vector<std::uint32_t> fromLeft, fromRight;
    for (int x = 0; x < frame; ++x) {
        fromLeft.push_back(shown.at(x, y));
        fromRight.push_back(shown.at(size - 1 - x, y));
    }
    EXPECT_EQ(fromLeft, fromRight);
    const std::uint32_t black = 0xFF000000;
    for (int x = 0; x < frame; ++x) {
        const bool onLine = x < line || x >= frame - line;
        EXPECT_EQ(shown.at(x, y) == black, onLine) << "column " << x << " of a frame of " << frame;
    }
}

TEST_F(ButtonAtScale, KeepsToTheWorkAreaAndComesBackWithItsMonitor)
{
    std::vector<Monitor> monitors{Monitor{RECT{0, 0, 640, 480}, RECT{0, 0, 640, 450}},
        Monitor{RECT{640, 0, 1280, 480}, RECT{640, 0, 1280, 480}}};
    auto layout = platform::screenLayoutSeam().replace([&monitors] { return monitors; });
    platform::ScreenLayoutChanged();

    const AppData& low = AddRecord("low", 301, 440);
    const AppData& first = AddRecord("first", 901, 101);
    const AppData& second = AddRecord("second", 1001, 101);
    EXPECT_EQ(TopLeft(ButtonOf(low)).y, 450 - size) << "moved up out from under the panel";
    EXPECT_EQ(TopLeft(ButtonOf(first)).x, 901);

    monitors.pop_back();
    platform::ScreenLayoutChanged();
    test::PumpMessages();
    EXPECT_EQ(TopLeft(ButtonOf(first)).x, 261) << "folded by the width of the work area";
    EXPECT_EQ(TopLeft(ButtonOf(second)).x, 361);
    EXPECT_EQ(TopLeft(ButtonOf(second)).y, 101);

    monitors.push_back(Monitor{RECT{640, 0, 1280, 480}, RECT{640, 0, 1280, 480}});
    platform::ScreenLayoutChanged();
    test::PumpMessages();
    EXPECT_EQ(TopLeft(ButtonOf(first)).x, 901);
    EXPECT_EQ(TopLeft(ButtonOf(second)).x, 1001);
    EXPECT_EQ(low.ButtonY, 440);
    EXPECT_EQ(first.ButtonX, 901);
    EXPECT_EQ(SettingsChanged, 0);
}

} // namespace
