// Quitting through the manager dialog: the quit question, then the save question when something
// changed, in that order and with their answers; Save Settings; and the shut-down that takes every
// window with the host and deletes every object once.
#include <gtest/gtest.h>

#include "launcher/applist/app_data.h"
#include "launcher/applist/array.h"
#include "launcher/applist/fixed_text.h"
#include "launcher/buttons/app_button.h"
#include "launcher/buttons/button_record_lookup.h"
#include "launcher/manager/manager_ids.h"
#include "launcher/shell/program_state.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/window_commands.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/icon.h"
#include "platform/user/window_record.h"
#include "tests/launcher/manager/launcher_session.h"

namespace {

constexpr char QuitQuestion[] = " Kelvane Will Close All\nDesktop Icons If You Quit.\n            Quit Anyway?";
constexpr char SaveQuestion[] = " Something has changed.\nWould you like to save the current settings?";

// One stored application, with a key of the section that only a save removes; returns the
// program's path.
std::string WriteOneEntry(const test::LauncherSession& session)
{
    // The path returned is the stored command line, and the tests build the expected file text
    // from it.
    const std::string program = session.copyFixture("icons32.exe", "prog.exe");
    session.writeFile("kelvane.ini",
        "[Applications]\nApp1=" + program
            + "\nTitle1=One\nButtonX1=30\nButtonY1=40\n"
              "IconFile1="
            + program + "\nIconIndex1=0\nStray1=dropped by a save\n");
    return program;
}

TEST(ManagerQuit, QuestionsComeInOrderAndTheirAnswersDecide)
{
    struct Case {
        bool changed;
        std::deque<int> answers;
        std::vector<std::string> questions;
        bool quits;
        bool saves;
    };
    // The questions expected are those asked, in order. Without a change only the quit question
    // comes; with one, the save question follows only a Yes to quitting. A save needs both a
    // change and a second Yes.
    const Case cases[] = {
        {false, {IDNO}, {QuitQuestion}, false, false},
        {false, {IDYES}, {QuitQuestion}, true, false},
        {true, {IDNO}, {QuitQuestion}, false, false},
        {true, {IDYES, IDNO}, {QuitQuestion, SaveQuestion}, true, false},
        {true, {IDYES, IDYES}, {QuitQuestion, SaveQuestion}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "changed " << c.changed << ", answers " << c.answers.size() << ", last "
                                        << c.answers.back());
        // Each case needs a launcher that has not quit and a file that has not been saved, hence a
        // new session every time.
        test::LauncherSession run;
        WriteOneEntry(run);
        run.start();
        const HWND host = run.host();
        // The handles are fetched while the launcher runs, because after a quit there may be no
        // record left to ask for them.
        const HWND button = AppListRecord(0)->Button->GetHandle();
        if (c.changed)
            SettingsChanged = 1;
        run.answers = c.answers;
        run.systemCommand(SC_CLOSE);

        EXPECT_EQ(run.messageTexts(), c.questions);
        // An answer left over would mean that an expected question was not asked.
        EXPECT_TRUE(run.answers.empty());
        // One question means no beep and two questions mean one beep.
        EXPECT_EQ(run.beeps.size(), c.questions.size() - 1) << "the save question comes with a beep";
        EXPECT_EQ(IsWindow(host) == FALSE, c.quits);
        EXPECT_EQ(IsWindow(run.manager) == FALSE, c.quits);
        EXPECT_EQ(IsWindow(button) == FALSE, c.quits);
        EXPECT_EQ(test::LauncherSession::quitPosted(), c.quits);
        // A save rewrites the section without the stray key, so its absence tells whether the file
        // was written.
        EXPECT_EQ(run.readFile("kelvane.ini").find("Stray1") == std::string::npos, c.saves);
        if (!c.quits) {
            EXPECT_EQ(SettingsChanged, c.changed ? 1 : 0) << "No to quitting leaves the flag alone";
        }
    }
}

TEST(ManagerQuit, ASaveThatDoesNotReachTheFileKeepsTheLauncherAndItsChanges)
{
    constexpr char ReplaceQuestion[] = "kelvane.ini Was Changed Since Kelvane Read It. Replace It With This List?";
    struct Case {
        const char* name;
        std::deque<int> answers;
        std::vector<std::string> questions;
    };
    const Case cases[] = {
        // A command line with a line break cannot stand in the file: the save fails and says why.
        {"refused", {IDYES, IDYES},
            {QuitQuestion, SaveQuestion,
                "Could Not Save The Configuration:\nAn Entry Holds Text That Cannot Be Stored.\n"
                "kelvane.ini Was Left As It Was."}},
        // Another program changed the file, and the user keeps its version.
        {"not replaced", {IDYES, IDYES, IDNO}, {QuitQuestion, SaveQuestion, ReplaceQuestion}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LauncherSession run;
        WriteOneEntry(run);
        run.start();
        // The two cases fail at different points: the first has text in the record that the file
        // cannot hold, the second has a file that no longer matches what the launcher read at its
        // start.
        if (std::string(c.name) == "refused")
            CopyToField(AppListRecord(0)->CommandLine, "two\nlines");
        else
            run.writeFile("kelvane.ini", "[Applications]\nApp1=theirs\n");
        // The file is read after the case is set up, so in the second case the text to be
        // preserved is the other program's.
        const std::string fileBefore = run.readFile("kelvane.ini");
        SettingsChanged = 1;
        run.answers = c.answers;
        run.systemCommand(SC_CLOSE);

        EXPECT_EQ(run.messageTexts(), c.questions);
        EXPECT_TRUE(IsWindow(run.host()));
        EXPECT_TRUE(IsWindow(run.manager));
        EXPECT_FALSE(test::LauncherSession::quitPosted());
        // The flag must stay set after a failed save; otherwise the second close below would not
        // offer to save again and the changes would be lost silently.
        EXPECT_EQ(SettingsChanged, 1);
        EXPECT_EQ(AppList->Count(), 1);
        EXPECT_EQ(run.readFile("kelvane.ini"), fileBefore);

        // Quitting again asks again; No to saving quits without it.
        run.messageBoxes.clear();
        // The cause of the failure is still there, so only No to saving gets out without meeting
        // it again.
        run.answers = {IDYES, IDNO};
        run.systemCommand(SC_CLOSE);
        EXPECT_EQ(run.messageTexts(), (std::vector<std::string>{QuitQuestion, SaveQuestion}));
        EXPECT_TRUE(test::LauncherSession::quitPosted());
        EXPECT_EQ(run.readFile("kelvane.ini"), fileBefore);
    }
}

TEST(ManagerQuit, SaveSettingsRewritesTheSectionEvenWhenNothingChanged)
{
    test::LauncherSession session;
    const std::string program = WriteOneEntry(session);
    session.start();
    // The command saves at once, without a question and without looking at the change flag, which
    // is 0 here.
    session.systemCommand(CM_SAVESETTINGS);
    // The section is written afresh from the record: the missing WorkDir1 appears with an empty
    // value and Stray1 is gone.
    EXPECT_EQ(session.readFile("kelvane.ini"),
        "[Applications]\nApp1=" + program
            + "\nWorkDir1=\nTitle1=One\nButtonX1=30\nButtonY1=40\n"
              "IconFile1="
            + program + "\nIconIndex1=0\n");
    EXPECT_EQ(SettingsChanged, 0);
    EXPECT_TRUE(session.messageBoxes.empty());
}

TEST(ManagerQuit, ShutDownTakesEveryWindowAndDeletesEveryObjectOnce)
{
    test::LauncherSession session;
    WriteOneEntry(session);
    // A first run makes what the platform keeps for the whole process (classes, shared icons).
    session.start();
    // The first run is taken down before counting, so that the counts hold only what outlives a
    // launcher and the second run can be measured against them.
    session.application.reset();
    const auto blocksBefore = platform::LiveGlobalBlockCount();
    const auto iconsBefore = platform::LiveIconCount();
    session.start();
    EXPECT_GT(platform::LiveGlobalBlockCount(), blocksBefore) << "the list and its record";
    const auto topLevelBefore = platform::TopLevelWindows().size();

    // One answer is enough, because nothing has changed and the save question is not asked.
    session.answers = {IDYES};
    session.systemCommand(SC_CLOSE);
    EXPECT_TRUE(test::LauncherSession::quitPosted());
    // Fewer than the old count minus 2 means that at least three windows are gone: with 5 before,
    // at most 2 may remain.
    EXPECT_LT(platform::TopLevelWindows().size(), topLevelBefore - 2) << "host, manager and button are gone";

    // The counts are compared only after the application object is gone too, as memory may be held
    // until then even though the windows have closed.
    session.application.reset();
    EXPECT_EQ(AppList, nullptr);
    EXPECT_EQ(platform::LiveGlobalBlockCount(), blocksBefore) << "every record and the list's block are freed";
    EXPECT_EQ(platform::LiveIconCount(), iconsBefore) << "the button's icon is destroyed";
}

} // namespace
