/*
 * Puts LoadSettings and SaveSettings between windows and globals a test can inspect. A load
 * reaches the tests by two messages: CB_ADDSTRING ends in programBoxProcedure, which fills
 * listedPrograms, and UM_CREATEBUTTON ends in Host, which takes a snapshot of CurrentApp, the tail
 * of AppList and the number of listed programs, so the order of the loader's steps can be checked
 * afterwards. Ini text goes in through writeIni and comes back through sectionLines, which flushes
 * pending writes first. AppList holds plain pointers, so the fixture frees the records itself.
 */
#pragma once
// The surroundings LoadSettings and SaveSettings run in, as the manager dialog gives them: a
// host window that answers UM_CREATEBUTTON (recording each request and, when asked, making a
// real desktop button), a manager window, its program box (IDC_PROGRAM) that records the command lines
// appended to the program list, AppList, and a message-box seam that records and answers OK
// (a question: questionAnswer, Yes unless a test says otherwise).
// WINDIR is a fresh directory.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/applist/app_data.h"
#include "launcher/applist/app_data_memory.h"
#include "launcher/applist/array.h"
#include "launcher/buttons/app_button.h"
#include "launcher/manager/manager_ids.h"
#include "launcher/shell/private_messages.h"
#include "launcher/shell/program_state.h"
#include "platform/base/text.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/window_styles.h"
#include "platform/kernel/profile.h"
#include "platform/owl/window.h"
#include "platform/user/message_box.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "tests/platform/kernel/scratch_directory.h"

namespace settings_test {

struct ButtonRequest {
    int x = 0;  // the low word of wParam, signed
    LONG y = 0; // lParam as a 32-bit value, so its sign extension shows
    // CurrentApp at the time of the request; not owned, and dangling once freeRecords has run.
    AppData* record = nullptr;
    bool recordIsLastOfList = false;
    // Size of listedPrograms at the time of the request: 1 for the first entry shows that its own
    // command line was already added.
    std::size_t programsListed = 0;
};

// Global because a window procedure has no way to the fixture object; the fixture's constructor
// empties it, so nothing carries over between tests.
inline std::vector<std::string> listedPrograms;

inline LRESULT programBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == CB_ADDSTRING) {
        listedPrograms.emplace_back(reinterpret_cast<LPCSTR>(lParam));
        // A combo box answers with the zero-based index of the new string: the first one makes the
        // size 1 and returns 0.
        return static_cast<LRESULT>(listedPrograms.size() - 1);
    }
    return DefWindowProc(window, message, wParam, lParam);
}

class Host : public TWindow {
public:
    Host() : TWindow(nullptr, "") { Attr.Style = WS_POPUP; }

    std::vector<ButtonRequest> requests;
    // Must be set before LoadSettings, since each request is answered as it arrives; while false,
    // requests are only recorded.
    bool makesButtons = false;

protected:
    LPCSTR GetClassName() override { return "SettingsTestHost"; }
    const TResponseTable& GetResponseTable() const override
    {
        // Chained to the table of TWindow, so messages other than UM_CREATEBUTTON keep their base
        // handling.
        static const TResponseTable table({ev::Message(UM_CREATEBUTTON, &Host::EvCreateButton)},
            &TWindow::ResponseTable());
        return table;
    }

private:
    LRESULT EvCreateButton(WPARAM wParam, LPARAM lParam)
    {
        const LONG count = AppList->Count();
        // An x of -5 arrives as the low word 65531 and becomes -5 again through int16_t. For y all
        // 32 bits are kept: -20 packed without sign extension would show as 65516. The count is
        // tested first, so an empty list is not asked for slot -1.
        requests.push_back({static_cast<std::int16_t>(LOWORD(wParam)), static_cast<LONG>(lParam), CurrentApp,
            count > 0 && AppList->At(count - 1) == CurrentApp, listedPrograms.size()});
        if (makesButtons) {
            CurrentApp->ButtonX = static_cast<std::int16_t>(LOWORD(wParam));
            CurrentApp->ButtonY = static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)));
            // The record takes over the button only if Create succeeds; otherwise the unique_ptr
            // destroys it and Button stays as it was. freeRecords deletes the buttons handed over.
            auto button = std::make_unique<AppButton>(this, "");
            if (button->Create())
                CurrentApp->Button = button.release();
        }
        return 0;
    }
};

class SettingsTest : public testing::Test {
protected:
    SettingsTest()
    {
        // These globals outlive a test, so each test sets them anew before any window exists.
        listedPrograms.clear();
        AppList = list.get();
        CurrentApp = nullptr;
        SettingsChanged = 0;
        SettingsFileState.reset();
        // Comes before the manager, which is created with the host's handle as its parent
        // argument.
        host.Create();
        WNDCLASS managerClass;
        managerClass.lpfnWndProc = &DefWindowProc;
        managerClass.lpszClassName = "SettingsTestManager";
        RegisterClass(&managerClass);
        WNDCLASS boxClass;
        boxClass.lpfnWndProc = &programBoxProcedure;
        boxClass.lpszClassName = "SettingsTestProgramBox";
        RegisterClass(&boxClass);
        manager = CreateWindow("SettingsTestManager", "", WS_POPUP, 0, 0, 100, 100, host.GetHandle(), nullptr, nullptr,
            nullptr);
        // For a child window the menu argument carries the control ID, by which the box can be
        // found under the manager.
        CreateWindow("SettingsTestProgramBox", "", WS_CHILD, 0, 0, 50, 20, manager,
            reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(IDC_PROGRAM)), nullptr, nullptr);
    }
    ~SettingsTest() override
    {
        // Needs AppList still set, and deletes the buttons while host, a member destroyed after
        // this body, still exists.
        freeRecords();
        AppList = nullptr;
        CurrentApp = nullptr;
        SettingsChanged = 0;
        SettingsFileState.reset();
        DestroyWindow(manager);
        // Pending writes go out here, while the members root and windir are still alive.
        platform::FlushProfileWrites();
    }

    std::filesystem::path windowsDirectory() const { return root.path() / "windows"; }
    std::filesystem::path iniPath() const { return windowsDirectory() / "kelvane.ini"; }
    // Creates the directory too, so a test that never calls this runs without a Windows directory.
    void writeIni(const std::string& text) const
    {
        std::filesystem::create_directories(windowsDirectory());
        WriteTextFile(iniPath(), text);
    }

    // The lines of the named section as the file holds them after the pending writes.
    std::vector<std::string> sectionLines(const std::string& section) const
    {
        platform::FlushProfileWrites();
        std::vector<std::string> lines;
        bool inSection = false;
        std::istringstream file(ReadTextFile(iniPath()));
        for (std::string line; std::getline(file, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Any line starting with a bracket ends the section before it. All other non-empty
            // lines of the section are kept, stray ones included, so comparing the whole result
            // also proves that nothing extra was written.
            if (!line.empty() && line.front() == '[')
                inSection = platform::EqualsIgnoringCase(line, "[" + section + "]");
            else if (inSection && !line.empty())
                lines.push_back(line);
        }
        return lines;
    }

    const AppData& entry(LONG slot) const { return *static_cast<const AppData*>(AppList->At(slot)); }

    // Adds a record directly, with no program box entry and no button request. OwnedAppData holds
    // it until Add has returned 0 for success; from then on the list's pointer is the one
    // freeRecords frees.
    AppData& append(const char* commandLine, const char* workDir, const char* title, std::int16_t x, std::int16_t y,
        const char* iconFile, std::int16_t iconIndex)
    {
        OwnedAppData record(AllocateAppData());
        CopyToField(record->CommandLine, commandLine);
        CopyToField(record->WorkDir, workDir);
        platform::CopyToBuffer(title, record->Title, sizeof record->Title);
        CopyToField(record->IconFile, iconFile);
        record->ButtonX = x;
        record->ButtonY = y;
        record->IconIndex = iconIndex;
        EXPECT_EQ(AppList->Add(record.get()), 0);
        return *record.release();
    }

    // Deletes every record and its button, and empties the list, as the manager dialog does.
    void freeRecords()
    {
        while (AppList->Count() > 0) {
            // Taken from the end, so no remaining record changes its slot. The button goes before
            // the record that points to it; deleting a null Button does nothing.
            auto* record = static_cast<AppData*>(AppList->At(AppList->Count() - 1));
            AppList->RemoveAt(static_cast<DWORD>(AppList->Count() - 1));
            delete record->Button;
            FreeAppData(record);
        }
    }

    // Declared before windir, whose initializer calls windowsDirectory and so reads root.
    ScratchDirectory root;
    EnvironmentOverride windir{"WINDIR", windowsDirectory().string()};
    // Ten slots to begin with; the load test for a list that cannot grow counts on that number.
    std::unique_ptr<ARRAY> list = std::make_unique<ARRAY>(10, 5);
    Host host;
    HWND manager = nullptr;
    std::vector<platform::MessageBoxRequest> boxes;
    int questionAnswer = IDYES;
    // Declared last, so it is destroyed first and the lambda never outlives boxes and
    // questionAnswer, which it reaches through this.
    platform::Seam<int(const platform::MessageBoxRequest&)>::Override answerBoxes
        = platform::messageBoxSeam().replace([this](const platform::MessageBoxRequest& request) {
              boxes.push_back(request);
              return (request.style & MB_TYPEMASK) == MB_YESNO ? questionAnswer : IDOK;
          });
};

// The message box LoadSettings or SaveSettings shows, owned by the manager.
inline void ExpectBox(const platform::MessageBoxRequest& box, HWND manager, const std::string& text)
{
    EXPECT_EQ(box.owner, manager);
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.caption, "Kelvane");
    EXPECT_EQ(box.style, MB_OK);
}

} // namespace settings_test
