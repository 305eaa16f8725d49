// The desktop button window: where it stands and how big it is, its icon and painting, its
// re-creation, and that it cannot be closed.
#include <gtest/gtest.h>

#include "launcher/shell/frame_class_name.h"
#include "platform/base/values/gdi.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/window_commands.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/host/window_surface.h"
#include "platform/user/focus.h"
#include "platform/user/icon.h"
#include "platform/user/load_icon.h"
#include "platform/user/paint.h"
#include "platform/user/window_record.h"
#include "tests/launcher/buttons/button_fixture.h"

namespace {

// Pixels carry alpha in the top byte, then red, green and blue. This is the reverse colour order
// of a COLORREF, which has red in its lowest byte.
constexpr std::uint32_t white = 0xFFFFFFFF;
constexpr std::uint32_t darkBlue = 0xFF000080;

using DesktopButton = test::ButtonTest;

TEST_F(DesktopButton, StandsWhereTheRecordSaysKeptWhollyOnTheScreen)
{
    struct Case {
        int x, y;
        int left, top;
    };
    // On the 640 x 480 screen a 42-pixel button fits up to 598, 438, which the last row meets
    // exactly. Places partly off are clamped to that range, while 700 becomes 700 - 640 = 60 and
    // 500 becomes 500 - 480 = 20.
    const Case cases[] = {
        {100, 50, 100, 50},
        // Partly off the screen: moved in across the nearest edges.
        {-20, -5, 0, 0},
        {620, 470, 598, 438},
        {620, 10, 598, 10},
        // Wholly off it: folded on by whole screen widths and heights, as off a monitor that is gone.
        {700, 10, 60, 10},
        {10, 500, 10, 20},
        {0, 0, 0, 0},
        {598, 438, 598, 438},
    };
    for (const Case& c : cases) {
        const AppData& app = AddRecord("App", c.x, c.y);
        const HWND button = ButtonOf(app);
        ASSERT_TRUE(IsWindow(button));
        const RECT rect = WindowRectOf(button);
        EXPECT_EQ(rect.left, c.left) << c.x << "," << c.y;
        EXPECT_EQ(rect.top, c.top) << c.x << "," << c.y;
        EXPECT_EQ(rect.right - rect.left, 42);
        EXPECT_EQ(rect.bottom - rect.top, 42);
        EXPECT_EQ(app.ButtonX, c.x) << "the record keeps what it was given";
        EXPECT_EQ(app.ButtonY, c.y);
    }
}

TEST_F(DesktopButton, IsAVisibleFramedPopUpOfTheHostsClassOwnedByTheHost)
{
    const HWND button = ButtonOf(AddRecord("App"));
    // The whole style word is compared, so an extra bit fails as a missing one does. The cast is
    // needed because GetWindowLong returns a signed value and the top bit is set.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(button, GWL_STYLE)), 0x94400000u);
    EXPECT_TRUE(IsWindowVisible(button));
    // For a pop-up window GetParent returns the owner, so this does not make the button a child of
    // the host.
    EXPECT_EQ(GetParent(button), host);
    char className[32] = "";
    GetClassName(button, className, sizeof className);
    EXPECT_STREQ(className, FrameClassName(AppInstance));
    RECT client;
    GetClientRect(button, &client);
    // A client rectangle starts at 0, 0, so its right and bottom are its width and height. The 42
    // pixels of the window less two 4-pixel frames leave 34.
    EXPECT_EQ(client.right, 34) << "2 pixels wider than an icon";
    EXPECT_EQ(client.bottom, 34);
}

TEST_F(DesktopButton, ReadsANegativeYFromTheLowWordOfTheMessage)
{
    AppData& app = AddRecordWithoutButton("App");
    // The message carries only the place, so the record it is meant for has to be set here before
    // it is sent.
    CurrentApp = &app;
    // As 16 bits, -7 is 0xFFF9, and widening it fills the upper bits with ones. The receiver has
    // to take the low word as a signed number to get -7 back and not 65529.
    const auto y = static_cast<std::int16_t>(-7);
    SendMessage(host, UM_CREATEBUTTON, static_cast<WPARAM>(-3), static_cast<LPARAM>(y));
    EXPECT_EQ(app.ButtonX, -3);
    EXPECT_EQ(app.ButtonY, -7);
    EXPECT_EQ(WindowRectOf(ButtonOf(app)).top, 0) << "shown on the screen";
}

// The pixels of an icon, opaque where the icon is, as a window shows them on white.
std::vector<std::uint32_t> onWhite(HICON icon)
{
    // The icon must be alive, as its image is used without a check for null. Pixels are listed row
    // by row, so the one at x, y has index y * width + x. Any alpha above zero counts as fully
    // opaque: 0x80FF0000 becomes 0xFFFF0000, while 0x00123456 becomes white.
    const platform::Image* image = platform::IconImage(icon);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            pixels.push_back((image->at(x, y) >> 24) ? image->at(x, y) | 0xFF000000u : white);
    return pixels;
}

TEST_F(DesktopButton, ShowsIconTwoWhenNoIconIsChosenOrTheFileHasNone)
{
    const std::string iconFile = TEST_SOURCE_DIR "/../launcher/resources/icon_1.ico";
    const std::string noIcons = TEST_SOURCE_DIR "/../launcher/resources/kelvane.rc";
    const HICON iconTwo = LoadIcon(AppInstance, "ICON_2");
    const HICON iconOne = LoadIcon(AppInstance, "ICON_1");

    // The index -1 means that no icon is chosen, even though the file named here holds one.
    const AppData& unchosen = AddRecord("Unchosen", 10, 10, "prog", -1, iconFile);
    const AppData& withoutIcons = AddRecord("Without", 60, 10, "prog", 0, noIcons);
    const AppData& missing = AddRecord("Missing", 110, 10, "prog", 0, "/no/such/file.ico");
    // This record uses the same file as the first with index 0. It shows that the file can be
    // read, so the first record's result comes from its index and not from a failed load.
    const AppData& chosen = AddRecord("Chosen", 160, 10, "prog", 0, iconFile);

    EXPECT_EQ(onWhite(unchosen.Icon), onWhite(iconTwo));
    EXPECT_EQ(onWhite(withoutIcons.Icon), onWhite(iconTwo));
    EXPECT_EQ(onWhite(missing.Icon), onWhite(iconTwo));
    EXPECT_EQ(onWhite(chosen.Icon), onWhite(iconOne));
    // Icons loaded by the test are its own to destroy; left alive, they would count among the live
    // icons.
    DestroyIcon(iconOne);
    DestroyIcon(iconTwo);
}

TEST_F(DesktopButton, PaintsItsIconAtTheTopLeftOverTheErasedWindowColour)
{
    const AppData& app = AddRecord("App", 100, 100);
    const HWND button = ButtonOf(app);
    const HDC dc = GetDC(button);
    RECT client;
    GetClientRect(button, &client);
    // The client area is blackened first, so the white and the icon found later can only come from
    // the repaint. TRUE in InvalidateRect asks for the background to be erased, without which the
    // strips beside the icon would stay black.
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(button, dc);
    InvalidateRect(button, nullptr, TRUE);
    test::PumpMessages();

    auto* record = platform::FindWindowRecord(button);
    const auto expectIconShown = [&](const char* when) {
        const platform::Image shown = record->surface->snapshot();
        // The snapshot covers the whole window with its frame, so client coordinates have to be
        // shifted by the client area's origin.
        const POINT origin = record->surface->clientOrigin();
        const auto at = [&](int x, int y) { return shown.at(origin.x + x, origin.y + y); };
        const auto icon = onWhite(app.Icon);
        EXPECT_EQ(at(0, 0), icon[0]) << when;
        EXPECT_EQ(at(6, 6), darkBlue) << when << ": ICON_2's screen";
        EXPECT_EQ(at(31, 31), icon[32 * 32 - 1]) << when;
        // The client area is 34 pixels wide and high and the icon 32, which leaves columns 32 and
        // 33 and rows 32 and 33 to the background.
        for (const POINT strip : {POINT{32, 0}, POINT{33, 20}, POINT{0, 32}, POINT{33, 33}})
            EXPECT_EQ(at(strip.x, strip.y), white)
                << when << ": erased by the class brush at " << strip.x << "," << strip.y;
    };
    expectIconShown("painted");
    // Its frame changes with activation; what the client area shows stays.
    const HWND other = ButtonOf(AddRecord("Other", 200, 100));
    SetActiveWindow(other);
    // If the activation had not moved, the second look at the button would prove nothing.
    ASSERT_EQ(GetActiveWindow(), other);
    expectIconShown("after losing the activation");
}

TEST_F(DesktopButton, IgnoresRequestsToClose)
{
    const HWND button = ButtonOf(AddRecord("App"));
    // A close can arrive directly or as a system command, and both must be ignored. Messages are
    // handled before the checks, so that a close merely queued by either would show.
    SendMessage(button, WM_CLOSE, 0, 0);
    SendMessage(button, WM_SYSCOMMAND, SC_CLOSE, 0);
    test::PumpMessages();
    EXPECT_TRUE(IsWindow(button));
    EXPECT_TRUE(IsWindowVisible(button));
}

TEST_F(DesktopButton, ReCreationReplacesTheButtonAtTheGivenPlaceWithAFreshIcon)
{
    AppData& app = AddRecord("App", 100, 120);
    const HWND old = ButtonOf(app);
    // The count is taken while the old button still has its icon, so an equal count at the end
    // means that one icon replaced one.
    const std::size_t iconsBefore = platform::LiveIconCount();
    app.IconIndex = 0;
    CopyToField(app.IconFile, TEST_SOURCE_DIR "/../launcher/resources/icon_1.ico");
    CurrentApp = &app;
    // The old place is read before the message is posted, because handling it destroys the old
    // window. The left edge travels in the first parameter and the top in the low word of the
    // second.
    const RECT oldRect = WindowRectOf(old);
    PostMessage(host, UM_RECREATEBUTTON, static_cast<WPARAM>(oldRect.left),
        MAKELPARAM(static_cast<WORD>(oldRect.top), 0));
    test::PumpMessages();

    EXPECT_FALSE(IsWindow(old));
    const HWND fresh = ButtonOf(app);
    ASSERT_TRUE(IsWindow(fresh));
    EXPECT_EQ(WindowRectOf(fresh).left, 100);
    EXPECT_EQ(WindowRectOf(fresh).top, 120);
    const HICON iconOne = LoadIcon(AppInstance, "ICON_1");
    EXPECT_EQ(onWhite(app.Icon), onWhite(iconOne));
    // The icon loaded for comparison has to go before the count below, or it would be one too
    // many.
    DestroyIcon(iconOne);
    EXPECT_EQ(platform::LiveIconCount(), iconsBefore) << "the old button's icon went with it";
}

TEST_F(DesktopButton, ReCreationOfARecordWithoutAButtonMakesOne)
{
    // With no old button to take the place from, the new one stands where the message says, and
    // the missing window must not stop the re-creation.
    AppData& app = AddRecordWithoutButton("App");
    CurrentApp = &app;
    PostMessage(host, UM_RECREATEBUTTON, 30, MAKELPARAM(40, 0));
    test::PumpMessages();
    ASSERT_TRUE(IsWindow(ButtonOf(app)));
    EXPECT_EQ(WindowRectOf(ButtonOf(app)).left, 30);
}

TEST_F(DesktopButton, ClosingTheHostTakesEveryButtonAndItsIconAlong)
{
    // The count is taken before either button exists, unlike in the re-creation test, so both
    // icons have to be gone at the end.
    const std::size_t iconsBefore = platform::LiveIconCount();
    const HWND first = ButtonOf(AddRecord("A", 10, 10));
    const HWND second = ButtonOf(AddRecord("B", 60, 10));
    application->MainWindow->CloseWindow();
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(IsWindow(second));
    // The application object is destroyed before the icons are counted, so that whatever it
    // releases is included.
    application.reset();
    EXPECT_EQ(platform::LiveIconCount(), iconsBefore);
}

} // namespace
