// Starting a button's program: by double-click or Enter, split into the program (quoted when it
// holds a blank) and its arguments, in the record's directory, under the busy arrow; a failed start
// noticed under the button's title; and a real start of a program.
#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/base/values/messages.h"
#include "platform/base/values/system.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/shell/program_start.h"
#include "platform/shell/shell_execute.h"
#include "platform/shell/start_failure_report.h"
#include "platform/user/cursor.h"
#include "platform/user/focus.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "tests/launcher/buttons/button_fixture.h"
#include "tests/platform/kernel/scratch_directory.h"
#include "tests/support/launch_record.h"

namespace {

using Arguments = std::vector<std::string>;

// The fixture puts recorders in place of the program start and the failed-start notice, so a
// message to a button runs the launcher's own code up to the start without running a program. The
// recorders fill vectors that a test reads once the message has been handled.
class ButtonLaunch : public test::ButtonTest {
protected:
    // The cursor shown at this moment: SetCursor hands back the one it replaces.
    static HCURSOR currentCursor()
    {
        // The screen has no cursor between the two calls. Without the second call the reading
        // itself would hide the cursor, and the launcher's own restoring of it could not be
        // checked.
        const HCURSOR shown = SetCursor(nullptr);
        SetCursor(shown);
        return shown;
    }

    // One start adds one element to each of the three vectors, so equal indexes belong to the same
    // start until a test clears only one of them. They are declared before the recorder that fills
    // them, so they are built before it and destroyed after it.
    std::vector<platform::ProgramStart> starts;
    std::vector<HCURSOR> cursorsDuringStarts;
    std::vector<LONG> timesOfStarts;
    platform::Seam<platform::StartResult(const platform::ProgramStart&)>::Override recorder
        = platform::programStartSeam().replace([this](const platform::ProgramStart& start) {
              starts.push_back(start);
              // The cursor has to be read inside the start, because it is back to its former shape
              // once the message has been handled.
              cursorsDuringStarts.push_back(currentCursor());
              timesOfStarts.push_back(GetMessageTime());
              // Every recorded start is answered as a failure. The text is expected word for word
              // in the standard error line and in the notice.
              return platform::StartResult{SE_ERR_FNF, "not started in tests"};
          });
    std::vector<platform::FailedStartNotice> notices;
    platform::Seam<void(const platform::FailedStartNotice&)>::Override noticeRecorder
        = platform::failedStartNoticeSeam().replace(
            [this](const platform::FailedStartNotice& notice) { notices.push_back(notice); });
};

TEST_F(ButtonLaunch, SplitsTheCommandLineIntoProgramAndArguments)
{
    struct Case {
        const char* commandLine;
        platform::ProgramStart start;
    };
    // A blank or tab ends the program name, so a leading blank leaves the program empty and makes
    // PROG.EXE an argument, while a trailing blank adds no empty argument. Double quotes hold a
    // name with blanks together and are dropped, so "" gives an empty program. The lone apostrophe
    // in don't is an ordinary character, though the last test of this file shows 'c d' taken as
    // one argument.
    const Case cases[] = {
        {"C:\\WINDOWS\\NOTEPAD.EXE README.TXT", {"C:\\WINDOWS\\NOTEPAD.EXE", {"README.TXT"}, "/work/dir"}},
        {"C:\\DOS\\EDIT.COM", {"C:\\DOS\\EDIT.COM", {}, "/work/dir"}},
        {"PROG.EXE\tA B", {"PROG.EXE", {"A", "B"}, "/work/dir"}},
        {"PROG.EXE ", {"PROG.EXE", {}, "/work/dir"}},
        {" PROG.EXE", {"", {"PROG.EXE"}, "/work/dir"}},
        {"C:\\README.TXT", {"C:\\README.TXT", {}, "/work/dir"}},
        {"\"/opt/my app/run\" -v \"a b\"", {"/opt/my app/run", {"-v", "a b"}, "/work/dir"}},
        {"\"\" x", {"", {"x"}, "/work/dir"}},
        {"/usr/bin/prog don't stop", {"/usr/bin/prog", {"don't", "stop"}, "/work/dir"}},
    };
    for (const Case& c : cases) {
        AppData& app = AddRecord("App", 10, 10, c.commandLine);
        CopyToField(app.WorkDir, "/work/dir");
        SendMessage(ButtonOf(app), WM_LBUTTONDBLCLK, 0, 0);
        // Clearing the vector at the end of each round makes the expected count 1 for each row.
        // The check has to stop the test, since back() on an empty vector is undefined.
        ASSERT_EQ(starts.size(), 1u) << c.commandLine;
        EXPECT_EQ(starts.back(), c.start) << c.commandLine;
        starts.clear();
    }
}

TEST_F(ButtonLaunch, ARecordCutWhenLoadedIsNeverStartedAndSaysWhy)
{
    // The fixed part has 30 characters, so the line is 1130 long and exceeds the limit of 1023.
    // The cut to 40 characters below keeps ten of the x's.
    const std::string storedLine = "/usr/bin/prog --long-argument-" + std::string(1100, 'x');
    AppData& app = AddRecord("App", 10, 10, storedLine.substr(0, 40).c_str());
    // The 40 characters in the record would pass for a complete command, so the refusal has to
    // come from the full text kept here. The message must also quote that full line, not the cut
    // one.
    app.overlong = OverlongTexts{storedLine, "", storedLine};
    testing::internal::CaptureStderr();
    SendMessage(ButtonOf(app), WM_LBUTTONDBLCLK, 0, 0);
    const std::string line = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(starts.empty());
    EXPECT_NE(line.find(": cannot start " + storedLine + ": "), std::string::npos) << line;
    EXPECT_NE(line.find("longer than 1023 bytes"), std::string::npos) << line;
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].origin, ButtonOf(app));
    EXPECT_EQ(notices[0].title, "App");
    EXPECT_NE(notices[0].reason.find("longer than 1023 bytes"), std::string::npos);
}

// The desktop's notification names the button by its title and says why, as the line on
// standard error does; each failure is noticed again.
TEST_F(ButtonLaunch, AFailedStartIsNoticedUnderTheButtonsTitle)
{
    const HWND button = ButtonOf(AddRecord("Editor", 10, 10, "/no/such/editor"));
    testing::internal::CaptureStderr();
    SendMessage(button, WM_LBUTTONDBLCLK, 0, 0);
    SendMessage(button, WM_LBUTTONDBLCLK, 0, 0);
    // The whole output is compared, so an extra line fails the test as surely as a missing one.
    // The program name is taken from the C library, which keeps the check independent of what the
    // test binary is called.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
        std::string(program_invocation_short_name) + ": cannot start /no/such/editor: not started in tests\n"
            + program_invocation_short_name + ": cannot start /no/such/editor: not started in tests\n");
    const platform::FailedStartNotice expected{button, "Editor", "not started in tests"};
    EXPECT_EQ(notices, (std::vector<platform::FailedStartNotice>{expected, expected}));
}

TEST_F(ButtonLaunch, ShowsTheBusyArrowWhileTheShellRunsAndPutsTheCursorBack)
{
    const HWND button = ButtonOf(AddRecord("App"));
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    // A known cursor is set first, so that the last check can tell a cursor put back from one that
    // merely happens to be there.
    SetCursor(arrow);
    SendMessage(button, WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(cursorsDuringStarts, std::vector<HCURSOR>{LoadCursor(nullptr, IDC_APPSTARTING)});
    EXPECT_EQ(currentCursor(), arrow) << "put back though the start failed";
}

TEST_F(ButtonLaunch, ADoubleClickStartsTheProgramAndLeavesTheButtonInPlace)
{
    AppData& app = AddRecord("App", 100, 100, "PROG.EXE  /X");
    // An empty directory is handed on as empty. The two blanks in the command line separate like
    // one and add no empty argument.
    CopyToField(app.WorkDir, "");
    const HWND button = ButtonOf(app);
    DoubleClick(POINT{120, 120}, button);

    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], (platform::ProgramStart{"PROG.EXE", {"/X"}, ""}));
    // The remaining checks cover what the presses of a double-click could leave behind: a moved
    // button, changed settings or a held mouse capture.
    EXPECT_EQ(WindowRectOf(button).left, 100);
    EXPECT_EQ(WindowRectOf(button).top, 100);
    EXPECT_EQ(SettingsChanged, 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

// The desktop weighs a start's time against other input before it gives the new window the
// focus: it is the time of the double-click's second press, or of the Enter key.
TEST_F(ButtonLaunch, AStartHasTheTimeOfTheInputThatAskedForIt)
{
    const HWND button = ButtonOf(AddRecord("App", 100, 100, "prog"));
    DoubleClick(POINT{120, 120}, button);
    ASSERT_EQ(timesOfStarts.size(), 1u);
    EXPECT_EQ(timesOfStarts[0], 110060) << "the fixture's clock at the second press";

    SetFocus(button);
    // The time is chosen far from that of the double-click, so a start that reused the earlier
    // input's time would be noticed.
    platform::QueueInput(platform::InputEvent{.kind = platform::InputKind::KeyDown,
        .window = button,
        .virtualKey = VK_RETURN,
        .time = 123456});
    test::PumpMessages();
    ASSERT_EQ(timesOfStarts.size(), 2u);
    EXPECT_EQ(timesOfStarts[1], 123456);
}

TEST_F(ButtonLaunch, EachEnterStartsTheProgramAgain)
{
    const HWND button = ButtonOf(AddRecord("App", 10, 10, "prog arg"));
    SetFocus(button);
    // Both messages describe a fresh key press, with a repeat count of 1 and no earlier key-down
    // state. No key-up is needed between them for the second start.
    SendMessage(button, WM_KEYDOWN, VK_RETURN, 1);
    SendMessage(button, WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_EQ(starts.size(), 2u);
}

TEST_F(ButtonLaunch, AButtonWithoutARecordStartsNothing)
{
    const HWND button = ButtonOf(AddRecord("App"));
    // The handle is fetched first, because the record that leads to it is removed here while the
    // window stays.
    list.RemoveAt(0);
    SendMessage(button, WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_TRUE(starts.empty());
}

// Starts of the recording test program, which writes down its arguments and directory.
class ButtonRealLaunch : public test::ButtonTest {
protected:
    // The order of the three members matters: the file path is built from the directory, and the
    // environment variable from the path.
    ScratchDirectory scratch;
    const std::string recordFile = scratch / "record";
    EnvironmentOverride recordTo{"RECORD_LAUNCH_FILE", recordFile};
};

TEST_F(ButtonRealLaunch, TheProgramGetsItsParametersLiterallyAndRunsInTheWorkingDirectory)
{
    // No shell interprets the line: $HOME is not expanded, *.txt is not matched against files, and
    // ; and | stay plain characters. Quotes only group, which gives five arguments. The program's
    // path is not quoted here, so it must not hold a blank.
    const std::string commandLine = TEST_PROGRAMS_DIR "/record_launch \"a b\" $HOME;echo *.txt | 'c d'";
    AppData& app = AddRecord("Recorder", 10, 10, commandLine);
    CopyToField(app.WorkDir, scratch.path().string());
    SendMessage(ButtonOf(app), WM_KEYDOWN, VK_RETURN, 1);

    // The started program runs on its own, so the test has to wait for its record. An empty result
    // must end the test before the record is dereferenced.
    const auto record = test::AwaitLaunchRecord(recordFile);
    ASSERT_TRUE(record.has_value()) << "the program did not start";
    // A process sees its directory with symbolic links resolved, so the expected path is resolved
    // too.
    EXPECT_EQ(record->directory, std::filesystem::canonical(scratch.path()).string());
    EXPECT_EQ(record->arguments, (Arguments{"a b", "$HOME;echo", "*.txt", "|", "c d"}));
}

} // namespace
