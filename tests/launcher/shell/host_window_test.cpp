// The host window: it registers the launcher's one class with its style and icon, sets the
// module instance and program icon as it does, takes no screen area, and posts UM_STARTUP once.
#include <gtest/gtest.h>

#include "launcher/resources/kelvane_resources.h"
#include "launcher/shell/frame_class_name.h"
#include "launcher/shell/kelvane.h"
#include "launcher/shell/private_messages.h"
#include "launcher/shell/program_state.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/host/window_surface.h"
#include "platform/kernel/module.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_record.h"

namespace {

HINSTANCE launcherModule()
{
    // The class name comes from the file's base name, so this path gives kelvaneWindow; the
    // resources supply the program icon.
    return platform::RegisterModule(platform::ModuleDescription{"/opt/kelvane/kelvane", KelvaneResources()});
}

TEST(HostWindow, RegistersTheSharedClassAndStaysOutOfSight)
{
    // Messages left by an earlier test would upset the count of UM_STARTUP below.
    platform::ResetMessageQueue();
    const HINSTANCE instance = launcherModule();
    TKelvane application(ProductName, instance, nullptr, "", SW_SHOWNORMAL);
    application.InitInstance();
    ASSERT_EQ(application.Status, 0);
    const HWND host = application.MainWindow->GetHandle();
    ASSERT_TRUE(IsWindow(host));

    WNDCLASS registered;
    ASSERT_TRUE(GetClassInfo(instance, "kelvaneWindow", &registered));
    EXPECT_STREQ(FrameClassName(instance), "kelvaneWindow");
    EXPECT_EQ(registered.style, 0x4028u);
    EXPECT_EQ(AppInstance, instance);
    ASSERT_NE(AppIcon, nullptr);
    EXPECT_EQ(registered.hIcon, AppIcon);

    // WS_VISIBLE is masked out because the window may carry it; whether the host shows anything is
    // asked of its surface instead.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(host, GWL_STYLE)) & ~WS_VISIBLE, 0x80000020u);
    RECT rect;
    GetWindowRect(host, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 0);
    EXPECT_EQ(rect.bottom, 0);
    EXPECT_FALSE(platform::FindWindowRecord(host)->surface->isShownOnHost()) << "the host is never on screen";

    int startups = 0;
    MSG message;
    // The loop ends at the first WM_PAINT as well as on an empty queue: as in Win32, removing a
    // paint message does not validate the window, so it would come back without end. Posted
    // messages are delivered ahead of it.
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_PAINT)
        startups += message.hwnd == host && message.message == UM_STARTUP;
    EXPECT_EQ(startups, 1);
}

TEST(HostWindow, ASecondStartLeavesAtOnceWithoutAWindow)
{
    const HINSTANCE instance = launcherModule();
    // Counted beforehand since other windows may exist already; passing a previous instance, the
    // second argument, is what marks a second start.
    const auto windowsBefore = platform::TopLevelWindows().size();
    EXPECT_EQ(WinMain(instance, instance, const_cast<LPSTR>(""), SW_SHOWNORMAL), 0);
    EXPECT_EQ(platform::TopLevelWindows().size(), windowsBefore);
}

} // namespace
