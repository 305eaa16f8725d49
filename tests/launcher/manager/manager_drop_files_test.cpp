// The manager and dropped files: the check box "Application Accepts Dropped Files" shows the
// selected entry's setting, Add and Modify store it in the record (and the re-made button takes
// files or refuses them), Delete and a cleared selection clear it; a program file dropped on the
// open dialog fills the fields as Browse does and adds nothing.
#include <filesystem>

#include <gtest/gtest.h>

#include "launcher/applist/app_data.h"
#include "launcher/applist/array.h"
#include "launcher/buttons/app_button.h"
#include "launcher/buttons/button_record_lookup.h"
#include "launcher/manager/manager_ids.h"
#include "launcher/shell/private_messages.h"
#include "launcher/shell/program_state.h"
#include "platform/base/text_limits.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/user/drop_table.h"
#include "tests/launcher/manager/launcher_session.h"

namespace {

class ManagerDropFiles : public testing::Test {
protected:
    void SetUp() override { program = session.copyFixture("icons32.exe", "prog.exe"); }

    // Entries One, Two, Three of the program; the second accepts dropped files.
    void storeEntries()
    {
        std::string text = "[Applications]\n";
        for (const int n : {1, 2, 3}) {
            const std::string number = std::to_string(n);
            text += "App" + number + "=" + program + " " + number + "\nTitle" + number + "=Entry " + number
                + "\nIconFile" + number + "=" + program + "\nIconIndex" + number + "=0\n"
                + (n == 2 ? "DropFiles2=1\n" : "");
        }
        session.writeFile("kelvane.ini", text);
    }

    bool checked() const { return IsDlgButtonChecked(session.manager, IDC_DROPFILES) == BST_CHECKED; }
    void check(bool on) const { CheckDlgButton(session.manager, IDC_DROPFILES, on ? BST_CHECKED : BST_UNCHECKED); }
    static bool buttonAcceptsFiles(LONG index)
    {
        return (GetWindowLong(AppListRecord(index)->Button->GetHandle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0;
    }
    void drop(HWND onto, std::vector<std::string> files) const
    {
        RECT rect;
        GetWindowRect(onto, &rect);
        platform::QueueInput(platform::InputEvent{.kind = platform::InputKind::FileDrop,
            .window = onto,
            .screen = POINT{rect.left + 2, rect.top + 2},
            .files = std::move(files)});
        test::PumpMessages();
    }

    test::LauncherSession session;
    std::string program;
};

TEST_F(ManagerDropFiles, TheCheckBoxShowsTheSelectedEntryAndAddModifyAndDeleteKeepItInStep)
{
    storeEntries();
    session.start();
    EXPECT_TRUE(IsWindowEnabled(session.item(IDC_DROPFILES)));
    EXPECT_FALSE(checked()) << "entry 1 is shown";
    EXPECT_FALSE(buttonAcceptsFiles(0));
    EXPECT_TRUE(buttonAcceptsFiles(1));
    session.systemCommand(SC_RESTORE);
    session.selectProgram(1);
    EXPECT_TRUE(checked());
    session.selectProgram(2);
    EXPECT_FALSE(checked());

    // Add stores the box as it stands; the new button takes files.
    session.type(IDC_PROGRAM, program + " added");
    check(true);
    session.press(IDC_ADD);
    ASSERT_EQ(AppList->Count(), 4);
    EXPECT_TRUE(AppListRecord(3)->DropFiles);
    EXPECT_TRUE(buttonAcceptsFiles(3));

    // Modify stores it too, and the re-made button follows: entry 2 stops taking files, entry 3 starts.
    session.selectProgram(1);
    check(false);
    session.press(IDC_MODIFY);
    EXPECT_FALSE(AppListRecord(1)->DropFiles);
    EXPECT_FALSE(buttonAcceptsFiles(1));
    session.selectProgram(2);
    check(true);
    session.press(IDC_MODIFY);
    EXPECT_TRUE(AppListRecord(2)->DropFiles);
    EXPECT_TRUE(buttonAcceptsFiles(2));

    // Delete shows the entry before the deleted one, with its setting; deleting the first
    // leaves nothing selected and the box clear.
    session.selectProgram(3);
    session.press(IDC_DELETE);
    EXPECT_EQ(AppList->Count(), 3);
    EXPECT_TRUE(checked()) << "entry 3, now shown, accepts files";
    check(true);
    session.selectProgram(0);
    session.press(IDC_DELETE);
    EXPECT_FALSE(checked());

    // A cleared selection (the focus on a window that is no entry's button) clears it as well.
    session.selectProgram(1);
    EXPECT_TRUE(checked());
    SendMessage(session.manager, UM_BUTTONFOCUS, reinterpret_cast<WPARAM>(session.host()), 0);
    EXPECT_FALSE(checked());

    // Left: the former entries 2 (no files since Modify) and 3 (files since Modify).
    session.systemCommand(CM_SAVESETTINGS);
    const std::string saved = session.readFile("kelvane.ini");
    EXPECT_EQ(saved.find("DropFiles1="), std::string::npos);
    EXPECT_NE(saved.find("IconIndex2=0\nDropFiles2=1\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("App3="), std::string::npos) << saved;
}

TEST_F(ManagerDropFiles, AProgramDroppedOnTheDialogFillsTheFieldsAsBrowseDoes)
{
    std::filesystem::create_directories(session.directory().path() / "apps");
    const std::string tool = session.copyFixture("icons64.dll", "apps/MYTOOL.EXE");
    storeEntries();
    session.start();
    session.systemCommand(SC_RESTORE);

    // Of several files the first counts; a drop on a field reaches the dialog.
    drop(session.item(IDC_TITLE), {tool, program});
    EXPECT_EQ(session.text(IDC_PROGRAM), tool);
    EXPECT_EQ(session.text(IDC_TITLE), "Mytool");
    EXPECT_EQ(session.text(IDC_WORKDIR), session.path("apps") + "/");
    EXPECT_EQ(session.text(IDC_ICONFILE), tool);
    EXPECT_EQ(AppList->Count(), 3) << "the drop adds nothing";
    EXPECT_EQ(SettingsChanged, 0);
    EXPECT_EQ(platform::LiveDropCount(), 0u);
    EXPECT_TRUE(session.openFileRequests.empty());

    session.press(IDC_ADD);
    ASSERT_EQ(AppList->Count(), 4);
    EXPECT_STREQ(AppListRecord(3)->CommandLine.c_str(), tool.c_str());
    EXPECT_EQ(AppListRecord(3)->IconIndex, 0);

    // A path longer than the program field takes is refused with a beep.
    session.forgetRecords();
    drop(session.manager, {"/" + std::string(platform::PathBufferSize, 'x')});
    EXPECT_EQ(session.text(IDC_PROGRAM), tool);
    EXPECT_EQ(session.beeps, std::vector<UINT>{0});
    EXPECT_EQ(platform::LiveDropCount(), 0u);
}

} // namespace
