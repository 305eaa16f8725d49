#pragma once
// Desktop buttons under test: the launcher's module and host window on a 640 x 480 screen, the
// application list with its records, a stand-in for the manager dialog that records what it is
// posted and holds the position fields, and mouse input queued the way the host delivers it.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/applist/app_data.h"
#include "launcher/applist/array.h"
#include "launcher/buttons/app_button.h"
#include "launcher/resources/kelvane_resources.h"
#include "launcher/shell/kelvane.h"
#include "launcher/shell/private_messages.h"
#include "launcher/shell/program_state.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/host/input_event.h"
#include "platform/host/screen_outline.h"
#include "platform/kernel/module.h"
#include "platform/user/message_queue.h"
#include "platform/user/metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "tests/support/message_pump.h"

namespace test {

inline constexpr int PositionXField = 150; // the manager's IDC_XPOS
inline constexpr int PositionYField = 151; // the manager's IDC_YPOS

// A window standing in for the manager dialog: it keeps the button windows it is told about
// through UM_BUTTONFOCUS and has the two position fields as child windows.
class ManagerStandIn {
public:
    ManagerStandIn()
    {
        registerClass();
        window_ = CreateWindow(ClassName, "Manager", WS_POPUP | WS_CAPTION, 200, 200, 200, 100, nullptr, nullptr,
            nullptr, nullptr);
        for (const int id : {PositionXField, PositionYField})
            CreateWindow(ClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 10, window_,
                reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
        focusedButtons().clear();
    }
    ~ManagerStandIn() { DestroyWindow(window_); }
    ManagerStandIn(const ManagerStandIn&) = delete;
    ManagerStandIn& operator=(const ManagerStandIn&) = delete;

    HWND window() const { return window_; }

    std::string field(int id) const
    {
        char text[32] = "";
        GetWindowText(GetDlgItem(window_, id), text, sizeof text);
        return text;
    }

    // The wParam of every UM_BUTTONFOCUS dispatched to the stand-in so far.
    static std::vector<HWND>& focusedButtons()
    {
        static std::vector<HWND> buttons;
        return buttons;
    }

private:
    static constexpr const char* ClassName = "ButtonTestManager";

    static LRESULT procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == UM_BUTTONFOCUS) {
            focusedButtons().push_back(reinterpret_cast<HWND>(wParam));
            return 1;
        }
        return DefWindowProc(window, message, wParam, lParam);
    }

    static void registerClass()
    {
        WNDCLASS existing;
        if (GetClassInfo(nullptr, ClassName, &existing))
            return;
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = &ManagerStandIn::procedure;
        windowClass.lpszClassName = ClassName;
        RegisterClass(&windowClass);
    }

    HWND window_ = nullptr;
};

class ButtonTest : public testing::Test {
protected:
    ButtonTest()
    {
        platform::SetScreenSizeForTesting(640, 480);
        platform::ResetMessageQueue();
        const HINSTANCE instance
            = platform::RegisterModule(platform::ModuleDescription{"/opt/kelvane/kelvane", KelvaneResources()});
        application = std::make_unique<TKelvane>(ProductName, instance, nullptr, "", SW_SHOWNORMAL);
        application->InitInstance();
        host = application->MainWindow->GetHandle();
        // The host's start-up would make the manager dialog; these tests bring their own.
        platform::ResetMessageQueue();
        AppList = &list;
        ManagerHwnd = manager.window();
        SettingsChanged = 0;
    }

    ~ButtonTest() override
    {
        application.reset();
        test::PumpMessages();
        AppList = nullptr;
        CurrentApp = nullptr;
        ManagerHwnd = nullptr;
        SettingsChanged = 0;
        platform::SetScreenSizeForTesting(0, 0);
        EXPECT_TRUE(platform::host::ScreenOutlines().empty()) << "an outline is left on the screen";
    }

    // A record appended to the list, whose button the host makes as the settings load asks for
    // it: CurrentApp set, UM_CREATEBUTTON sent with the position.
    AppData& AddRecord(const std::string& title, int x = 10, int y = 10, const std::string& commandLine = "prog",
        int iconIndex = -1, const std::string& iconFile = "")
    {
        AppData& app = AddRecordWithoutButton(title, commandLine, iconIndex, iconFile);
        CurrentApp = &app;
        SendMessage(host, UM_CREATEBUTTON, static_cast<WPARAM>(x), MAKELPARAM(static_cast<WORD>(y), 0));
        return app;
    }

    AppData& AddRecordWithoutButton(const std::string& title, const std::string& commandLine = "prog",
        int iconIndex = -1, const std::string& iconFile = "")
    {
        auto app = std::make_unique<AppData>();
        title.copy(app->Title, sizeof app->Title - 1);
        CopyToField(app->CommandLine, commandLine);
        CopyToField(app->IconFile, iconFile);
        app->IconIndex = static_cast<std::int16_t>(iconIndex);
        records.push_back(std::move(app));
        list.Add(records.back().get());
        return *records.back();
    }

    static HWND ButtonOf(const AppData& app) { return app.Button ? app.Button->GetHandle() : nullptr; }

    static RECT WindowRectOf(HWND window)
    {
        RECT rect{};
        GetWindowRect(window, &rect);
        return rect;
    }

    // Mouse input as the host reports it, at a screen position, handled before this returns.
    // Presses come far apart in time, so that two of them make a double-click only when asked.
    void Mouse(platform::InputKind kind, platform::MouseButton button, POINT screen, HWND under,
        DWORD sinceLastInput = 10000)
    {
        if (kind != platform::InputKind::MouseMove)
            held(button) = kind == platform::InputKind::MouseDown;
        platform::InputEvent event;
        event.kind = kind;
        event.window = under;
        event.screen = screen;
        event.button = kind == platform::InputKind::MouseMove ? platform::MouseButton::None : button;
        event.leftHeld = leftHeld_;
        event.rightHeld = rightHeld_;
        clock_ += sinceLastInput;
        event.time = clock_;
        platform::QueueInput(std::move(event));
        test::PumpMessages();
    }

    void Press(platform::MouseButton button, POINT screen, HWND under)
    {
        Mouse(platform::InputKind::MouseDown, button, screen, under);
    }
    void Release(platform::MouseButton button, POINT screen, HWND under)
    {
        Mouse(platform::InputKind::MouseUp, button, screen, under, 10);
    }
    void MoveTo(POINT screen, HWND under)
    {
        Mouse(platform::InputKind::MouseMove, platform::MouseButton::None, screen, under, 10);
    }
    // A left click, and a second one soon after at the same place: a double-click.
    void DoubleClick(POINT screen, HWND under)
    {
        Press(platform::MouseButton::Left, screen, under);
        Release(platform::MouseButton::Left, screen, under);
        Mouse(platform::InputKind::MouseDown, platform::MouseButton::Left, screen, under, 50);
        Release(platform::MouseButton::Left, screen, under);
    }

    ManagerStandIn manager;
    std::unique_ptr<TKelvane> application;
    HWND host = nullptr;
    ARRAY list{4, 4};
    std::vector<std::unique_ptr<AppData>> records;

private:
    bool& held(platform::MouseButton button) { return button == platform::MouseButton::Right ? rightHeld_ : leftHeld_; }

    bool leftHeld_ = false;
    bool rightHeld_ = false;
    DWORD clock_ = 100000;
};

} // namespace test
