// The manager dialog as a window: how it opens with and without stored applications, its
// system menu, Done and Esc, Help, and the last things it does when it is deleted.
#include <gtest/gtest.h>

#include "launcher/applist/app_data.h"
#include "launcher/applist/array.h"
#include "launcher/buttons/app_button.h"
#include "launcher/buttons/button_record_lookup.h"
#include "launcher/manager/manager_ids.h"
#include "launcher/shell/program_state.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/user/focus.h"
#include "platform/user/menu.h"
#include "platform/user/rect.h"
#include "platform/user/window_class.h"
#include "tests/launcher/manager/launcher_session.h"

namespace {

class ManagerWindow : public testing::Test {
protected:
    test::LauncherSession session;

    // Has to run before the session starts, as the settings are read at the start. The first entry
    // is the fuller one, with an argument after the program and a position left of the screen; the
    // second leaves out the working directory and the icon.
    void writeTwoEntries()
    {
        const std::string program = session.copyFixture("icons32.exe", "prog.exe");
        session.writeFile("kelvane.ini",
            "[Applications]\n"
            "App1="
                + program
                + " -v\nWorkDir1=/tmp\nTitle1=First\nButtonX1=-5\nButtonY1=300\n"
                  "IconFile1="
                + program
                + "\nIconIndex1=1\n"
                  "App2="
                + program + "\nTitle2=Second\nButtonX2=100\nButtonY2=20\n");
    }
};

TEST_F(ManagerWindow, WithoutSettingsItOpensEmptyWithEntryCommandsDisabled)
{
    session.start();
    const HWND manager = session.manager;
    EXPECT_TRUE(IsWindowVisible(manager));
    EXPECT_FALSE(IsIconic(manager)) << "an empty list leaves the dialog open";
    char caption[32];
    GetWindowText(manager, caption, sizeof caption);
    EXPECT_STREQ(caption, "Kelvane v2.0");

    EXPECT_EQ(session.text(IDC_PROGRAM), "");
    EXPECT_EQ(session.text(IDC_TITLE), "");
    EXPECT_EQ(session.text(IDC_WORKDIR), "");
    EXPECT_EQ(session.text(IDC_ICONFILE), " ") << "the template's blank stays";
    EXPECT_EQ(session.text(IDC_XPOS), "");
    EXPECT_EQ(session.text(IDC_YPOS), "");
    EXPECT_FALSE(IsWindowEnabled(session.item(IDC_MODIFY)));
    EXPECT_FALSE(IsWindowEnabled(session.item(IDC_DELETE)));
    EXPECT_TRUE(IsWindowEnabled(session.item(IDC_DROPFILES)));
    EXPECT_EQ(IsDlgButtonChecked(manager, IDC_DROPFILES), BST_UNCHECKED);
    EXPECT_EQ(AppList->Count(), 0);
    EXPECT_EQ(SettingsChanged, 0);
    EXPECT_TRUE(session.messageBoxes.empty());

    RECT rect;
    GetWindowRect(manager, &rect);
    // The dialog is centred on a 640 by 480 screen; one 400 wide would have its left edge at (640
    // - 400) / 2 = 120.
    EXPECT_EQ(rect.left, (640 - platform::Width(rect)) / 2);
    EXPECT_EQ(rect.top, (480 - platform::Height(rect)) / 2);
    EXPECT_EQ(GetClassLongPtr(manager, GCW_HICON), reinterpret_cast<std::uintptr_t>(AppIcon));
}

TEST_F(ManagerWindow, WithEntriesItStartsMinimisedShowingTheFirstWithNothingSelected)
{
    writeTwoEntries();
    session.start();
    EXPECT_TRUE(IsIconic(session.manager));
    ASSERT_EQ(AppList->Count(), 2);
    // The program field is a combo box whose list holds the entries, so its count has to agree
    // with the application list.
    EXPECT_EQ(SendDlgItemMessage(session.manager, IDC_PROGRAM, CB_GETCOUNT, 0, 0), 2);
    // Program and arguments share this field: the stored command line shows with its -v, while the
    // icon field holds the bare path.
    EXPECT_EQ(session.text(IDC_PROGRAM), session.path("prog.exe") + " -v");
    EXPECT_EQ(session.text(IDC_TITLE), "First");
    EXPECT_EQ(session.text(IDC_WORKDIR), "/tmp");
    EXPECT_EQ(session.text(IDC_ICONFILE), session.path("prog.exe"));
    EXPECT_EQ(session.text(IDC_XPOS), "-5") << "a negative position shows with its sign";
    EXPECT_EQ(session.text(IDC_YPOS), "300");
    EXPECT_EQ(SettingsChanged, 0);
    // Loading also makes a button for each record. The pointer is asserted first because the next
    // line goes through it.
    for (LONG slot = 0; slot < AppList->Count(); ++slot) {
        const AppData& record = *AppListRecord(slot);
        ASSERT_NE(record.Button, nullptr);
        EXPECT_TRUE(IsWindow(record.Button->GetHandle()));
    }

    // Shown, not selected: Modify and Delete only beep and change nothing.
    session.press(IDC_MODIFY);
    session.press(IDC_DELETE);
    // One beep for each press, both of type 0, and no message box: without a selection there is no
    // entry to act on.
    EXPECT_EQ(session.beeps, (std::vector<UINT>{0, 0}));
    EXPECT_TRUE(session.messageBoxes.empty());
    EXPECT_EQ(AppList->Count(), 2);
    EXPECT_EQ(SettingsChanged, 0);
}

TEST_F(ManagerWindow, TheSystemMenuCarriesRestoreSaveAndHelpAboveTheSystemItems)
{
    session.start();
    // With FALSE the call returns the menu the window is using and does not reset it, so the
    // launcher's added items are seen.
    const HMENU menu = GetSystemMenu(session.manager, FALSE);
    const std::pair<UINT, std::string> expected[]
        = {{SC_RESTORE, "&Restore"}, {CM_SAVESETTINGS, "&Save Settings"}, {CM_HELPCONTENTS, "&Help"}};
    for (int position = 0; position < 3; ++position) {
        char label[32];
        GetMenuString(menu, static_cast<UINT>(position), label, sizeof label, MF_BYPOSITION);
        EXPECT_EQ(GetMenuItemID(menu, position), expected[position].first);
        EXPECT_EQ(label, expected[position].second);
    }
    EXPECT_GT(GetMenuItemCount(menu), 3);
    // GetMenuState returns a set of flags, so the grey bit is tested by itself. Maximise and size
    // are greyed, while close stays usable.
    EXPECT_TRUE(GetMenuState(menu, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(menu, SC_SIZE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(ManagerWindow, DoneAndEscMinimiseKeepingTheFieldsAndRestoreOpensAgain)
{
    session.start();
    // Esc reaches a dialog as IDCANCEL, so both ways out are tried. Restoring at the end of a
    // round lets the next one start from an open window.
    for (const int command : {IDOK, IDCANCEL}) {
        session.type(IDC_TITLE, "kept");
        session.press(command);
        EXPECT_TRUE(IsIconic(session.manager));
        EXPECT_TRUE(IsWindow(session.manager)) << "Esc never closes the dialog";
        EXPECT_EQ(session.text(IDC_TITLE), "kept");
        session.systemCommand(SC_RESTORE);
        EXPECT_FALSE(IsIconic(session.manager));
    }
    EXPECT_TRUE(session.messageBoxes.empty());
}

TEST_F(ManagerWindow, HelpOpensTheContentsAndTheDialogsEndTellsTheViewer)
{
    session.start();
    session.press(IDC_HELPBTN);
    session.systemCommand(CM_HELPCONTENTS);
    // The button and the system menu command must each have made one request, for the same help
    // file and window.
    ASSERT_EQ(session.helpRequests.size(), 2u);
    for (const auto& request : session.helpRequests) {
        EXPECT_EQ(request.helpFile, "Kelvane.hlp");
        EXPECT_EQ(request.command, HELP_CONTENTS);
        EXPECT_EQ(request.window, session.manager);
    }
    // Dropping the application deletes the dialog, which adds one closing HELP_QUIT request and
    // leaves AppList null. The requests are kept by the session, so they can still be read
    // afterwards.
    session.application.reset();
    ASSERT_EQ(session.helpRequests.size(), 3u);
    EXPECT_EQ(session.helpRequests.back().command, HELP_QUIT);
    EXPECT_EQ(AppList, nullptr);
}

} // namespace
