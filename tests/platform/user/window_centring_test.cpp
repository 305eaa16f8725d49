// Centring a dialog as it opens: on the primary monitor's work area, never across monitors.
#include "platform/user/window_centring.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/base/values/window_styles.h"
#include "platform/host/screen.h"
#include "platform/user/monitors.h"
#include "platform/user/window.h"
#include "tests/support/plain_window.h"

namespace {

TEST(CentreOnDesktop, CentresOnThePrimaryMonitorsWorkArea)
{
    using platform::host::Monitor;
    // A panel 30 pixels high along the top of the primary monitor; a second monitor on its left.
    const std::vector<Monitor> monitors{Monitor{RECT{0, 0, 1024, 768}, RECT{0, 30, 1024, 768}},
        Monitor{RECT{-1280, 0, 0, 1024}, RECT{-1280, 0, 0, 1024}}};
    const auto layout = platform::screenLayoutSeam().replace([&monitors] { return monitors; });
    const HWND dialog = test::CreatePlainWindow(WS_POPUP | WS_CAPTION, RECT{5, 5, 305, 206});
    platform::CentreOnDesktop(dialog);
    RECT placed{};
    GetWindowRect(dialog, &placed);
    EXPECT_EQ(placed.left, (1024 - 300) / 2);
    EXPECT_EQ(placed.top, 30 + (738 - 201) / 2);
    EXPECT_EQ(placed.right - placed.left, 300);
    DestroyWindow(dialog);
}

} // namespace
