#pragma once
// A launcher run for tests: the real application object, host window and manager dialog, with a
// Windows directory of the test's own (so kelvane.ini and win.ini are the test's), message boxes,
// beeps, the open-file dialog and the help viewer answered and recorded through their seams.

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/manager/manager_ids.h"
#include "launcher/resources/kelvane_resources.h"
#include "launcher/shell/kelvane.h"
#include "launcher/shell/program_state.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/window_commands.h"
#include "platform/commdlg/open_file_name.h"
#include "platform/help/win_help.h"
#include "platform/kernel/module.h"
#include "platform/kernel/profile.h"
#include "platform/user/dialog.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/window.h"
#include "tests/platform/kernel/scratch_directory.h"
#include "tests/support/message_pump.h"
#include "tests/support/scripted_answers.h"

namespace test {

inline std::string FixtureIcon(const std::string& name)
{
    return std::string(TEST_SOURCE_DIR) + "/fixtures/icons/" + name;
}

class LauncherSession {
public:
    LauncherSession()
        : windowsDirectory_("WINDIR", scratch_.path().string()),
          boxes_(platform::messageBoxSeam().replace([this](const platform::MessageBoxRequest& request) {
              messageBoxes.push_back(request);
              return test::AnswerFromScript(answers, request);
          })),
          beeps_(platform::messageBeepSeam().replace([this](UINT type) { beeps.push_back(type); })),
          openFile_(platform::openFileSeam().replace([this](const platform::OpenFileRequest& request) {
              openFileRequests.push_back(request);
              return openFileAnswer;
          })),
          help_(platform::helpSeam().replace([this](const platform::HelpRequest& request) {
              helpRequests.push_back(request);
              return TRUE;
          }))
    {
        platform::SetScreenSizeForTesting(640, 480);
    }

    ~LauncherSession()
    {
        application.reset();
        platform::FlushProfileWrites();
        platform::ResetMessageQueue();
        platform::SetScreenSizeForTesting(0, 0);
    }

    LauncherSession(const LauncherSession&) = delete;
    LauncherSession& operator=(const LauncherSession&) = delete;

    // The test's Windows directory.
    const ScratchDirectory& directory() const { return scratch_; }
    std::string path(const std::string& name) const { return scratch_ / name; }
    void writeFile(const std::string& name, const std::string& text) const
    {
        WriteTextFile(scratch_.path() / name, text);
    }
    std::string readFile(const std::string& name) const
    {
        platform::FlushProfileWrites();
        return ReadTextFile(scratch_.path() / name);
    }
    // A copy of an icon fixture in the test's directory; returns its path.
    std::string copyFixture(const std::string& fixture, const std::string& name) const
    {
        std::filesystem::copy_file(FixtureIcon(fixture), scratch_.path() / name,
            std::filesystem::copy_options::overwrite_existing);
        return path(name);
    }

    // Starts the launcher and runs its queue until it is idle, the manager dialog up.
    void start()
    {
        platform::ResetMessageQueue();
        ManagerHwnd = nullptr;
        const HINSTANCE instance
            = platform::RegisterModule(platform::ModuleDescription{"/opt/kelvane/kelvane", KelvaneResources()});
        application = std::make_unique<TKelvane>(ProductName, instance, nullptr, "", SW_SHOWNORMAL);
        application->InitInstance();
        PumpMessages();
        ASSERT_TRUE(IsWindow(ManagerHwnd)) << "the manager dialog did not open";
        manager = ManagerHwnd;
    }

    HWND host() const { return application->MainWindow->GetHandle(); }
    HWND item(int id) const { return GetDlgItem(manager, id); }

    // A button press as the dialog gets it, then the queue run until idle.
    void press(int id)
    {
        SendMessage(manager, WM_COMMAND, static_cast<WPARAM>(MAKELPARAM(static_cast<WORD>(id), BN_CLICKED)),
            reinterpret_cast<LPARAM>(item(id)));
        PumpMessages();
    }
    void systemCommand(UINT command)
    {
        SendMessage(manager, WM_SYSCOMMAND, command, 0);
        PumpMessages();
    }
    // The user picks entry index of the program list.
    void selectProgram(int index)
    {
        SendDlgItemMessage(manager, IDC_PROGRAM, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessage(manager, WM_COMMAND, static_cast<WPARAM>(MAKELPARAM(IDC_PROGRAM, CBN_SELCHANGE)),
            reinterpret_cast<LPARAM>(item(IDC_PROGRAM)));
        PumpMessages();
    }

    std::string text(int id) const
    {
        char buffer[2 * PathBufferSize];
        GetDlgItemText(manager, id, buffer, sizeof buffer);
        return buffer;
    }
    void type(int id, const std::string& value) const { SetDlgItemText(manager, id, value.c_str()); }

    std::vector<std::string> messageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : messageBoxes)
            texts.push_back(box.text);
        return texts;
    }
    void forgetRecords()
    {
        messageBoxes.clear();
        beeps.clear();
        openFileRequests.clear();
        helpRequests.clear();
    }

    // Whether WM_QUIT is waiting in the queue (the launcher's loop would end).
    static bool quitPosted()
    {
        MSG message;
        return PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE) && message.message == WM_QUIT;
    }

    std::unique_ptr<TKelvane> application;
    HWND manager = nullptr;

    std::vector<platform::MessageBoxRequest> messageBoxes;
    std::deque<int> answers; // for Yes/No questions, in the order they will be asked
    std::vector<UINT> beeps;
    std::vector<platform::OpenFileRequest> openFileRequests;
    std::string openFileAnswer; // empty: the user cancels
    std::vector<platform::HelpRequest> helpRequests;

private:
    ScratchDirectory scratch_;
    EnvironmentOverride windowsDirectory_;
    platform::Seam<int(const platform::MessageBoxRequest&)>::Override boxes_;
    platform::Seam<void(UINT)>::Override beeps_;
    platform::Seam<platform::OpenFileAnswer(const platform::OpenFileRequest&)>::Override openFile_;
    platform::Seam<BOOL(const platform::HelpRequest&)>::Override help_;
};

} // namespace test
