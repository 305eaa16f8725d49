// The manager's editing commands: Add, Modify, Delete and Browse keep the records, the program
// list and the desktop buttons in step; the manager follows the focused desktop button.
#include <filesystem>

#include <gtest/gtest.h>

#include "launcher/applist/app_data.h"
#include "launcher/applist/array.h"
#include "launcher/buttons/app_button.h"
#include "launcher/buttons/button_record_lookup.h"
#include "launcher/manager/manager_ids.h"
#include "launcher/shell/private_messages.h"
#include "launcher/shell/program_state.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/window_commands.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/focus.h"
#include "platform/user/icon.h"
#include "tests/launcher/manager/launcher_session.h"
#include "tests/support/long_path.h"
#include "tests/support/message_pump.h"
#include "tests/support/queued_keys.h"

namespace {

constexpr char Missing[] = "The requested file does not exist";
constexpr char NoMemory[] = "Memory Resources Unavailable To Make Icon";

// The fixture only lays out files; each test calls session.start() itself, so kelvane.ini can be
// written first and is what the launcher reads. The query helpers below need the manager window,
// so they are of use only after that call.
class ManagerEditing : public testing::Test {
protected:
    void SetUp() override
    {
        // The file name matters as well as the icons in it: the default title "prog" expected
        // below is derived from it.
        program = session.copyFixture("icons32.exe", "prog.exe");
        session.copyFixture("icons16.dll", "viewer.exe");
        session.writeFile("notes.txt", "a document\n");
        // This file exists but has no icon, which keeps "program missing" and "no icon found"
        // apart as two separate outcomes.
        session.writeFile("plain.bin", "no icons in here\n");
        // The association names viewer.exe without a directory, and the tests expect that bare
        // name, not a full path, as the icon file of a .txt document.
        session.writeFile("win.ini", "[Extensions]\ntxt=viewer.exe ^.txt\n");
    }

    // Stores applications named One, Two, ... for the program, each with its own button place.
    void storeEntries(int count)
    {
        std::string text = "[Applications]\n";
        // Entry n differs from the others in every value a test looks at. For n = 2 the command
        // line is the program's path followed by " 2", the title is "Two" and the button place is
        // 100, 60. The count may not exceed 12, the number of titles.
        for (int n = 1; n <= count; ++n) {
            const std::string number = std::to_string(n);
            text += "App" + number + "=" + program + " " + number + "\nTitle" + number + "=" + titles[n - 1]
                + "\nButtonX" + number + "=" + std::to_string(50 * n) + "\nButtonY" + number + "=60\nIconFile" + number
                + "=" + program + "\nIconIndex" + number + "=0\n";
        }
        session.writeFile("kelvane.ini", text);
    }

    // The result is in screen coordinates, so its left and top can be compared directly with a
    // record's ButtonX and ButtonY.
    static RECT windowRect(HWND window)
    {
        RECT rect;
        GetWindowRect(window, &rect);
        return rect;
    }
    int programCount() const
    {
        return static_cast<int>(SendDlgItemMessage(session.manager, IDC_PROGRAM, CB_GETCOUNT, 0, 0));
    }
    // The combo box answers CB_ERR, which is -1, when no entry is selected; the tests compare with
    // -1 for that case.
    int programSelection() const
    {
        return static_cast<int>(SendDlgItemMessage(session.manager, IDC_PROGRAM, CB_GETCURSEL, 0, 0));
    }
    std::string programItem(int index) const
    {
        char text[256];
        SendDlgItemMessage(session.manager, IDC_PROGRAM, CB_GETLBTEXT, static_cast<WPARAM>(index),
            reinterpret_cast<LPARAM>(text));
        return text;
    }

    test::LauncherSession session;
    std::string program;
    const std::string titles[12]
        = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Eleven", "Twelve"};
};

TEST_F(ManagerEditing, AddRefusesACommandLineWhoseProgramIsMissing)
{
    session.start();
    // An existing program stands somewhere in each line but the first, so a check that looked
    // beyond the program part would wrongly pass. The cases are an empty line, a missing program
    // with an existing one as argument, a leading blank, empty quotes, a missing program in
    // quotes, and a quote that is never closed.
    for (const std::string& commandLine : {std::string(), session.path("absent.exe") + " " + program, " " + program,
             "\"\" " + program, "\"" + session.path("absent.exe") + "\" " + program, "\"" + program}) {
        SCOPED_TRACE(commandLine);
        // Each round expects exactly one message and one beep, so those of the round before must
        // be dropped.
        session.forgetRecords();
        session.type(IDC_PROGRAM, commandLine);
        session.press(IDC_ADD);
        EXPECT_EQ(session.messageTexts(), std::vector<std::string>{Missing});
        EXPECT_EQ(session.beeps.size(), 1u);
        EXPECT_EQ(AppList->Count(), 0);
        EXPECT_EQ(programCount(), 0);
        EXPECT_EQ(SettingsChanged, 0);
    }
}

TEST_F(ManagerEditing, AddStoresTheWholeLineWithTheDefaultTitleAndMakesTheButtonAtTenTen)
{
    session.start();
    // The arguments belong to the stored command line but not to the title or the icon file, which
    // come from the program part alone.
    const std::string commandLine = program + " -x /tmp";
    session.type(IDC_PROGRAM, commandLine);
    session.type(IDC_WORKDIR, "/work");
    session.press(IDC_ADD);

    EXPECT_TRUE(session.messageBoxes.empty());
    ASSERT_EQ(AppList->Count(), 1);
    const AppData& record = *AppListRecord(0);
    // The current application is the very record in the list, not a copy of it, hence the
    // comparison of addresses.
    EXPECT_EQ(CurrentApp, &record);
    EXPECT_STREQ(record.CommandLine.c_str(), commandLine.c_str());
    EXPECT_STREQ(record.Title, "prog");
    EXPECT_EQ(session.text(IDC_TITLE), "prog") << "the default title shows in the field";
    EXPECT_STREQ(record.WorkDir.c_str(), "/work");
    // The template's blank in the icon field of a dialog that started empty names no file: the
    // icon comes from the program.
    EXPECT_EQ(record.IconFile.view(), program);
    EXPECT_EQ(record.IconIndex, 0);
    EXPECT_EQ(session.text(IDC_ICONFILE), program);
    // The place is checked twice, in the record and on the screen, because the two can differ: a
    // button is moved onto the screen when its stored place lies outside it.
    EXPECT_EQ(record.ButtonX, 10);
    EXPECT_EQ(record.ButtonY, 10);
    ASSERT_NE(record.Button, nullptr);
    const RECT button = windowRect(record.Button->GetHandle());
    EXPECT_EQ(button.left, 10);
    EXPECT_EQ(button.top, 10);

    EXPECT_EQ(programCount(), 1);
    EXPECT_EQ(programItem(0), commandLine);
    EXPECT_TRUE(IsWindowEnabled(session.item(IDC_MODIFY)));
    EXPECT_TRUE(IsWindowEnabled(session.item(IDC_DELETE)));
    EXPECT_EQ(SettingsChanged, 1);
    EXPECT_EQ(programSelection(), -1) << "Add does not select the new entry";

    session.type(IDC_TITLE, "A title much longer than twenty-two characters");
    // The program field still holds the first command line, so this also shows that Add accepts a
    // duplicate: two records and two entries with the same text.
    session.press(IDC_ADD);
    ASSERT_EQ(AppList->Count(), 2);
    // The title is cut after 22 characters, which here falls inside the word "than".
    EXPECT_STREQ(AppListRecord(1)->Title, "A title much longer th");
    EXPECT_EQ(programItem(1), commandLine) << "new entries go last";
}

TEST_F(ManagerEditing, AddTakesAQuotedProgramWithBlanksForItsChecksAndDefaults)
{
    std::filesystem::create_directories(session.directory().path() / "my apps");
    // The blank is in both the directory and the file name, and the name has no extension, so only
    // the quotes tell where the program ends.
    const std::string spaced = session.copyFixture("icons32.exe", "my apps/Big Tool");
    session.start();
    // The second pair of quotes belongs to an argument and must not disturb the search for the end
    // of the program.
    const std::string commandLine = "\"" + spaced + "\" -x \"a b\"";
    session.type(IDC_PROGRAM, commandLine);
    session.type(IDC_ICONFILE, "");
    session.press(IDC_ADD);

    EXPECT_TRUE(session.messageBoxes.empty());
    ASSERT_EQ(AppList->Count(), 1);
    const AppData& record = *AppListRecord(0);
    EXPECT_STREQ(record.CommandLine.c_str(), commandLine.c_str()) << "stored as typed, quotes included";
    // The default title keeps the first character as it is and puts the rest in lower case: "Big
    // Tool" becomes "Big tool", while "prog" in the test above stays "prog".
    EXPECT_STREQ(record.Title, "Big tool");
    // The icon file is a plain path, so the quotes of the command line are left out of it.
    EXPECT_STREQ(record.IconFile.c_str(), spaced.c_str());
    EXPECT_EQ(record.IconIndex, 0);
}

// The fields take as much as the record's fields hold; what the user types past that is refused.
TEST_F(ManagerEditing, AddTakesACommandLineAsLongAsTheFieldHolds)
{
    // The directory leaves room for the five characters of "/p.sh", which brings the whole path to
    // PathBufferSize - 1, the longest text that fits with its terminator.
    const auto directory = test::LongPathUnder(session.directory().path(), PathBufferSize - 1 - 5, 'd');
    std::filesystem::create_directories(directory);
    const std::string longProgram = session.copyFixture("icons32.exe", (directory / "p.sh").string());
    ASSERT_EQ(longProgram.size(), static_cast<std::size_t>(PathBufferSize - 1));
    session.start();
    // The manager starts minimised; it is restored so that its fields can take the focus and the
    // typed keys.
    session.systemCommand(SC_RESTORE);
    for (const int field : {IDC_PROGRAM, IDC_WORKDIR}) {
        SetFocus(session.item(field));
        // The path alone fills the field, so the three characters of " -x" are the ones that must
        // be refused. They have to arrive as keystrokes, since it is the user's typing that the
        // limit is about.
        test::QueueTyping(longProgram + " -x");
        test::PumpMessages();
        EXPECT_EQ(session.text(field), longProgram) << field;
    }
    session.press(IDC_ADD);

    EXPECT_TRUE(session.messageBoxes.empty());
    ASSERT_EQ(AppList->Count(), 1);
    EXPECT_STREQ(AppListRecord(0)->CommandLine.c_str(), longProgram.c_str());
    EXPECT_STREQ(AppListRecord(0)->WorkDir.c_str(), longProgram.c_str());
}

TEST_F(ManagerEditing, AddWithAnEmptyIconFieldTakesTheAssociationOrTheProgram)
{
    struct Case {
        std::string commandLine;
        std::string iconFile;
        int iconIndex;
    };
    // One case for each source of the icon: the program itself with its arguments ignored, the
    // program associated with the document's extension, and a file without icons, which keeps its
    // own path but gets index -1.
    const Case cases[] = {
        {program + " -v", program, 0},
        {session.path("notes.txt"), "viewer.exe", 0},
        {session.path("plain.bin"), session.path("plain.bin"), -1},
    };
    session.start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        session.type(IDC_PROGRAM, c.commandLine);
        session.type(IDC_ICONFILE, "");
        session.press(IDC_ADD);
        // Add appends, so the record just made is the last one.
        const AppData& record = *AppListRecord(AppList->Count() - 1);
        EXPECT_STREQ(record.CommandLine.c_str(), c.commandLine.c_str());
        EXPECT_EQ(record.IconFile.view(), c.iconFile);
        EXPECT_EQ(record.IconIndex, c.iconIndex);
        // With index -1 the field stays empty although the record holds a path; the field shows
        // only a file that gave an icon.
        EXPECT_EQ(session.text(IDC_ICONFILE), c.iconIndex < 0 ? "" : c.iconFile);
    }
    EXPECT_TRUE(session.messageBoxes.empty());
}

TEST_F(ManagerEditing, ModifyTakesAnIconFieldOfBlanksAsNamingNoFile)
{
    storeEntries(1);
    session.start();
    session.selectProgram(0);
    // Modify does not fall back to the program as Add does with an empty field: the record ends up
    // with an empty icon file name.
    session.type(IDC_ICONFILE, " \t ");
    session.press(IDC_MODIFY);
    EXPECT_EQ(AppListRecord(0)->IconFile.view(), "");
}

TEST_F(ManagerEditing, AddWithoutMemoryForTheRecordOrTheListTellsTheUserAndChangesNothing)
{
    // Ten records fill the list's block, so the eleventh needs a larger one. With fewer entries
    // the second case below would not reach the failing allocation.
    storeEntries(10);
    session.start();
    ASSERT_EQ(AppList->Count(), 10);
    const auto blocks = platform::LiveGlobalBlockCount();
    // The number is how many allocations still succeed. With 0 the record itself cannot be made;
    // with 1 the record is made but the list cannot grow, and the record must be freed again.
    for (const int allowed : {0, 1}) {
        SCOPED_TRACE(allowed == 0 ? "no record" : "the list cannot grow");
        session.forgetRecords();
        SettingsChanged = 0;
        session.type(IDC_PROGRAM, program);
        {
            // The limit lasts only for this block, so the checks that follow and the final Add run
            // with memory available.
            const platform::ScopedGlobalAllocationLimit limit(allowed);
            session.press(IDC_ADD);
        }
        EXPECT_EQ(session.messageTexts(), std::vector<std::string>{NoMemory});
        EXPECT_EQ(AppList->Count(), 10);
        EXPECT_EQ(programCount(), 10);
        EXPECT_EQ(SettingsChanged, 0);
        EXPECT_EQ(platform::LiveGlobalBlockCount(), blocks) << "a record made for nothing is freed";
    }
    // The failed attempts left the command line in the field, so pressing Add again is enough.
    session.press(IDC_ADD);
    EXPECT_EQ(AppList->Count(), 11) << "with memory again, the list grows";
}

TEST_F(ManagerEditing, ModifyReplacesTheSelectedEntryInPlaceAndMakesItsButtonAtItsSavedPlace)
{
    storeEntries(3);
    session.start();
    session.selectProgram(1);
    EXPECT_EQ(session.text(IDC_TITLE), "Two");
    // Modify writes into the existing record, so this reference stays good across the command and
    // shows the new values.
    AppData& record = *AppListRecord(1);
    const HWND oldButton = record.Button->GetHandle();
    // The window now stands away from the place in the record, which tells a button made at the
    // saved place from one made where the old window was.
    MoveWindow(oldButton, 200, 150, 42, 42, TRUE); // as the window manager might

    const std::string commandLine = program + " --changed";
    session.type(IDC_PROGRAM, commandLine);
    session.type(IDC_TITLE, "");
    session.type(IDC_WORKDIR, "/elsewhere");
    session.press(IDC_MODIFY);

    EXPECT_TRUE(session.messageBoxes.empty());
    EXPECT_EQ(CurrentApp, &record);
    EXPECT_STREQ(record.CommandLine.c_str(), commandLine.c_str());
    EXPECT_STREQ(record.Title, "") << "Modify applies no default title";
    EXPECT_STREQ(record.WorkDir.c_str(), "/elsewhere");
    EXPECT_EQ(record.IconFile.view(), program);
    EXPECT_EQ(record.IconIndex, 0);
    EXPECT_EQ(SettingsChanged, 1);
    ASSERT_EQ(programCount(), 3);
    EXPECT_EQ(programItem(0), program + " 1");
    EXPECT_EQ(programItem(1), commandLine);
    EXPECT_EQ(programItem(2), program + " 3");

    // The button is not updated but replaced: its old window is destroyed and the record points to
    // a new one.
    EXPECT_FALSE(IsWindow(oldButton));
    ASSERT_NE(record.Button, nullptr);
    const RECT button = windowRect(record.Button->GetHandle());
    // The saved place of entry 2 is 50 * 2 = 100 across and 60 down; the move to 200, 150 has left
    // no trace.
    EXPECT_EQ(button.left, 100);
    EXPECT_EQ(button.top, 60);
    EXPECT_EQ(record.ButtonX, 100);
    EXPECT_EQ(record.ButtonY, 60);
}

TEST_F(ManagerEditing, ModifyOfAMissingProgramChangesNothing)
{
    storeEntries(2);
    session.start();
    session.selectProgram(0);
    // The same handle afterwards proves that the refused command did not even re-create the
    // button.
    const HWND button = AppListRecord(0)->Button->GetHandle();
    session.type(IDC_PROGRAM, session.path("absent.exe"));
    // A valid change in another field is refused along with the program: the check comes before
    // anything is stored.
    session.type(IDC_TITLE, "changed");
    session.press(IDC_MODIFY);
    EXPECT_EQ(session.messageTexts(), std::vector<std::string>{Missing});
    EXPECT_STREQ(AppListRecord(0)->Title, "One");
    EXPECT_EQ(programItem(0), program + " 1");
    EXPECT_EQ(AppListRecord(0)->Button->GetHandle(), button);
    EXPECT_EQ(SettingsChanged, 0);
}

TEST_F(ManagerEditing, ModifyOfARecordWithoutAButtonMakesOneWhereItWasLastAskedFor)
{
    storeEntries(1);
    session.start();
    AppData& record = *AppListRecord(0);
    delete record.Button;
    // The pointer is cleared along with the object, because a null Button is how a record without
    // a button is told from one that has it.
    record.Button = nullptr;
    record.ButtonX = -20;
    record.ButtonY = -8;
    session.selectProgram(0);
    EXPECT_EQ(session.text(IDC_XPOS), "-20");
    EXPECT_EQ(session.text(IDC_YPOS), "-8");
    session.press(IDC_MODIFY);
    ASSERT_NE(record.Button, nullptr);
    const RECT button = windowRect(record.Button->GetHandle());
    // Both negative coordinates are raised to 0 for the window only. The record keeps -20 and -8,
    // so the place asked for is not lost by showing the button.
    EXPECT_EQ(button.left, 0) << "shown on the screen";
    EXPECT_EQ(button.top, 0);
    EXPECT_EQ(record.ButtonX, -20);
    EXPECT_EQ(record.ButtonY, -8);
}

TEST_F(ManagerEditing, DeleteRemovesTheRecordItsEntryAndItsButtonAndShowsThePreviousEntry)
{
    struct Case {
        int entries;
        int deleted;
    };
    // The first, the middle and the last of three entries, then the only one. The first and the
    // only one have no previous entry to show.
    for (const Case c : {Case{3, 0}, Case{3, 1}, Case{3, 2}, Case{1, 0}}) {
        SCOPED_TRACE(testing::Message() << "delete " << c.deleted + 1 << " of " << c.entries);
        // The cases share one session, so the launcher of the round before is ended before its
        // kelvane.ini is written anew and read by the next start.
        session.application.reset();
        storeEntries(c.entries);
        session.start();
        session.forgetRecords();
        const auto blocks = platform::LiveGlobalBlockCount();
        // The handle is fetched before the command, because the record that leads to it is freed
        // by Delete.
        const HWND button = AppListRecord(c.deleted)->Button->GetHandle();
        session.selectProgram(c.deleted);
        session.press(IDC_DELETE);

        EXPECT_FALSE(IsWindow(button));
        EXPECT_EQ(platform::LiveGlobalBlockCount(), blocks - 1) << "the record is freed";
        ASSERT_EQ(AppList->Count(), c.entries - 1);
        ASSERT_EQ(programCount(), c.entries - 1);
        for (int slot = 0, n = 0; slot < c.entries - 1; ++slot, ++n) {
            // Here n is the place an entry had before the deletion and skips the deleted one. With
            // entry 1 of 0 to 2 deleted, slot 0 is compared with n = 0 and slot 1 with n = 2,
            // "Three".
            n += n == c.deleted;
            EXPECT_STREQ(AppListRecord(slot)->Title, titles[n].c_str());
            EXPECT_EQ(programItem(slot), program + " " + std::to_string(n + 1));
        }
        EXPECT_EQ(SettingsChanged, 1);
        EXPECT_TRUE(session.beeps.empty());

        // Deleting the first entry gives -1, which is also the combo box's value for no selection,
        // so one comparison covers both outcomes.
        const int previous = c.deleted - 1;
        EXPECT_EQ(programSelection(), previous);
        if (previous >= 0) {
            EXPECT_EQ(session.text(IDC_PROGRAM), program + " " + std::to_string(previous + 1));
            EXPECT_EQ(session.text(IDC_TITLE), titles[previous]);
            EXPECT_EQ(session.text(IDC_XPOS), std::to_string(50 * (previous + 1)));
            continue;
        }
        EXPECT_EQ(session.text(IDC_PROGRAM), "");
        EXPECT_EQ(session.text(IDC_TITLE), "");
        EXPECT_EQ(session.text(IDC_WORKDIR), "");
        EXPECT_EQ(session.text(IDC_ICONFILE), "");
        EXPECT_EQ(session.text(IDC_XPOS), "0");
        EXPECT_EQ(session.text(IDC_YPOS), "0");
        const bool empty = c.entries == 1;
        // Modify and Delete are disabled only when the list has become empty. After deleting the
        // first of three they stay enabled although nothing is selected.
        EXPECT_EQ(IsWindowEnabled(session.item(IDC_MODIFY)) == FALSE, empty);
        EXPECT_EQ(IsWindowEnabled(session.item(IDC_DELETE)) == FALSE, empty);
        if (empty) {
            EXPECT_EQ(CurrentApp, nullptr);
            continue;
        }
        session.press(IDC_MODIFY);
        session.press(IDC_DELETE);
        EXPECT_EQ(session.beeps.size(), 2u) << "with nothing selected, Modify and Delete only beep";
        EXPECT_EQ(AppList->Count(), c.entries - 1);
    }
}

TEST_F(ManagerEditing, DeleteBeforeAPendingModifyIsHandledLeavesNoButtonForTheFreedRecord)
{
    for (const int entries : {1, 2}) {
        SCOPED_TRACE(testing::Message() << entries << " entries");
        session.application.reset();
        storeEntries(entries);
        session.start();
        session.selectProgram(0);
        // The count is taken while every button exists, so it includes one icon that has to go
        // with the deleted entry.
        const auto icons = platform::LiveIconCount();
        // Both commands arrive before the host gets to the re-creation that Modify posted.
        for (const int id : {IDC_MODIFY, IDC_DELETE})
            SendMessage(session.manager, WM_COMMAND, static_cast<WPARAM>(MAKELPARAM(static_cast<WORD>(id), BN_CLICKED)),
                reinterpret_cast<LPARAM>(session.item(id)));
        // The posted re-creation is handled only now, when its record is already freed. A button
        // made for it would hold an icon and the count would not drop by one.
        test::PumpMessages();

        ASSERT_EQ(AppList->Count(), entries - 1);
        EXPECT_EQ(platform::LiveIconCount(), icons - 1) << "only the deleted button's icon is gone";
    }
}

TEST_F(ManagerEditing, BrowseFillsTheFieldsForAProgramAndChangesNoRecord)
{
    std::filesystem::create_directories(session.directory().path() / "apps");
    // The name is in capitals to show the change of case in the title: MYTOOL.EXE gives "Mytool".
    const std::string tool = session.copyFixture("icons64.dll", "apps/MYTOOL.EXE");
    storeEntries(1);
    session.start();
    session.systemCommand(SC_RESTORE);
    session.openFileAnswer = tool;
    session.press(IDC_BROWSE);

    ASSERT_EQ(session.openFileRequests.size(), 1u);
    const auto& request = session.openFileRequests.front();
    EXPECT_EQ(request.owner, session.manager);
    EXPECT_EQ(request.title, "Kelvane");
    EXPECT_EQ(request.initialDirectory, std::filesystem::current_path().string());
    EXPECT_EQ(request.initialFile, "");
    EXPECT_EQ(request.filters,
        (std::vector<std::pair<std::string, std::string>>{{"Programs", "*.exe;*.com;*.pif"}, {"All Files", "*.*"}}));

    EXPECT_EQ(session.text(IDC_PROGRAM), tool);
    EXPECT_EQ(session.text(IDC_TITLE), "Mytool");
    // The working directory is the chosen file's directory and keeps its closing slash.
    EXPECT_EQ(session.text(IDC_WORKDIR), session.path("apps") + "/");
    EXPECT_EQ(session.text(IDC_ICONFILE), tool);
    EXPECT_STREQ(AppListRecord(0)->Title, "One");
    EXPECT_EQ(SettingsChanged, 0);
    // Browse has only filled the fields; it takes this Add to turn them into a second record.
    session.press(IDC_ADD);
    EXPECT_EQ(AppListRecord(1)->IconFile.view(), tool);
    EXPECT_EQ(AppListRecord(1)->IconIndex, 0) << "Browse chose the program's first icon";

    // Cancelled: nothing changes.
    session.type(IDC_TITLE, "typed");
    // An empty answer stands for a cancelled dialog. The typed title would be replaced by "Mytool"
    // if the fields were filled again.
    session.openFileAnswer.clear();
    session.press(IDC_BROWSE);
    EXPECT_EQ(session.text(IDC_TITLE), "typed");
    EXPECT_EQ(session.text(IDC_PROGRAM), tool);
}

TEST_F(ManagerEditing, BrowsePutsAPathWithABlankOrTabInQuotes)
{
    // The tab is in the directory and the blank in the file name, so the path holds both
    // characters that call for quotes.
    std::filesystem::create_directories(session.directory().path() / "my\tapps");
    const std::string spaced = session.copyFixture("icons64.dll", "my\tapps/Big Tool");
    session.start();
    session.openFileAnswer = spaced;
    session.press(IDC_BROWSE);

    // Only the program field gets quotes, as it holds a command line where a blank ends the
    // program. The working directory and the icon file are plain paths.
    EXPECT_EQ(session.text(IDC_PROGRAM), "\"" + spaced + "\"");
    EXPECT_EQ(session.text(IDC_TITLE), "Big tool");
    EXPECT_EQ(session.text(IDC_WORKDIR), session.path("my\tapps") + "/");
    EXPECT_EQ(session.text(IDC_ICONFILE), spaced);
    session.press(IDC_ADD);
    ASSERT_EQ(AppList->Count(), 1);
    EXPECT_STREQ(AppListRecord(0)->CommandLine.c_str(), ("\"" + spaced + "\"").c_str());
    EXPECT_STREQ(AppListRecord(0)->IconFile.c_str(), spaced.c_str());
    EXPECT_TRUE(session.messageBoxes.empty());
}

TEST_F(ManagerEditing, BrowseTakesTheIconSourceFromTheAssociationOrFindsNone)
{
    storeEntries(1);
    session.start();
    struct Case {
        std::string chosen;
        std::string programText;
        std::string iconField;
        int selection;
    };
    const Case cases[] = {
        {session.path("notes.txt"), session.path("notes.txt"), "viewer.exe", -1},
        {session.path("plain.bin"), session.path("plain.bin"), "", -1},
        // The path begins the stored entry "<program> 1", which is another command line.
        {program, program, program, -1},
        // The path is exactly the entry added below.
        {session.path("viewer.exe"), session.path("viewer.exe"), session.path("viewer.exe"), 1},
    };
    // This adds an entry at index 1 whose whole text is the path, for the last case to find.
    session.type(IDC_PROGRAM, session.path("viewer.exe"));
    session.press(IDC_ADD);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // The selection is cleared each time, so that what is found afterwards was set by Browse
        // and not left from the round before.
        SendDlgItemMessage(session.manager, IDC_PROGRAM, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        session.openFileAnswer = c.chosen;
        session.press(IDC_BROWSE);
        EXPECT_EQ(session.text(IDC_PROGRAM), c.programText);
        EXPECT_EQ(session.text(IDC_ICONFILE), c.iconField);
        // Only an entry equal to the whole text is selected; one that merely begins with it, as
        // entry 0 does in the third case, is not.
        EXPECT_EQ(programSelection(), c.selection);
    }
}

TEST_F(ManagerEditing, TheManagerShowsTheApplicationWhoseButtonHasTheFocus)
{
    storeEntries(3);
    session.start();
    EXPECT_TRUE(IsIconic(session.manager));
    SetFocus(AppListRecord(2)->Button->GetHandle());
    // The manager learns of the focus change through messages, so they must be handled before its
    // fields are read.
    test::PumpMessages();
    EXPECT_EQ(programSelection(), 2);
    EXPECT_EQ(session.text(IDC_PROGRAM), program + " 3");
    EXPECT_EQ(session.text(IDC_TITLE), "Three");
    EXPECT_EQ(session.text(IDC_XPOS), "150");
    EXPECT_TRUE(IsIconic(session.manager)) << "following the focus leaves the manager minimised";

    // The entry is now selected: Modify acts on it.
    session.type(IDC_TITLE, "Third");
    session.press(IDC_MODIFY);
    EXPECT_STREQ(AppListRecord(2)->Title, "Third");

    // A window that is no entry's button: nothing is selected, with a beep.
    session.forgetRecords();
    // The host is a real window but belongs to no record, so the search for its entry fails. The
    // message still returns 1.
    EXPECT_EQ(SendMessage(session.manager, UM_BUTTONFOCUS, reinterpret_cast<WPARAM>(session.host()), 0), 1);
    EXPECT_EQ(programSelection(), -1);
    // The expected value is a list of one beep whose type is 0, not an empty list.
    EXPECT_EQ(session.beeps, std::vector<UINT>{0});
}

} // namespace
