/*
 * Checks ShellExecute at two levels: the request it builds and what a started program really
 * receives. The first fixture replaces the start seam with a recorder that returns a chosen code,
 * so no process runs and the requests and the line on standard error can be compared. The second
 * starts helper programs that write what they were given to a file named by an environment
 * variable, and the tests wait for that file. Environment overrides therefore have to be in place
 * before a launch, and an old record has to be removed before a second start in the same test.
 */
#include "platform/shell/shell_execute.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/base/values/window_commands.h"
#include "platform/shell/program_start.h"
#include "platform/shell/start_failure_report.h"
#include "platform/shell/start_origin.h"
#include "tests/platform/kernel/scratch_directory.h"
#include "tests/support/launch_record.h"

namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

// The returned HINSTANCE carries a code, not a usable handle: above 32 means started, anything
// else is an error. The step through uintptr_t is needed because a pointer cannot be cast straight
// to a narrower integer.
UINT codeOf(HINSTANCE result) { return static_cast<UINT>(reinterpret_cast<std::uintptr_t>(result)); }

// Passes no operation, which asks for the default one. A null parameters pointer goes through as
// it is, but the directory is always a string, so "" stands for none; the null directory is
// covered by a direct call in the first test.
UINT launch(const std::string& file, const char* parameters, const std::string& directory)
{
    return codeOf(ShellExecute(nullptr, nullptr, file.c_str(), parameters, directory.c_str(), SW_SHOW));
}

// ShellExecute's side of a start: what it hands to the seam.
class ShellExecuteRequest : public testing::Test {
protected:
    // Holds one element for each request that reached the seam, in call order; an empty list
    // proves that nothing was started.
    std::vector<platform::ProgramStart> starts;
    // The replacement reads this at each start, so a test can change the outcome between launches.
    UINT answer = platform::programStartSucceeded;
    // Declared after starts and answer, so it is destroyed before the two members its lambda uses
    // through this.
    platform::Seam<platform::StartResult(const platform::ProgramStart&)>::Override recorder
        = platform::programStartSeam().replace([this](const platform::ProgramStart& start) {
              starts.push_back(start);
              return platform::StartResult{answer, answer > 32 ? "" : "why"};
          });
};

TEST_F(ShellExecuteRequest, HandsOverTheProgramAsNamedWithItsArgumentsAndDirectory)
{
    // Any number above 32 would do; 42 differs from the fixture's default, so getting it back
    // shows that the seam's code is passed on unchanged.
    answer = 42;
    EXPECT_EQ(launch("C:\\WINDOWS\\NOTEPAD.EXE", "README.TXT", ""), 42U);
    EXPECT_EQ(launch("PROG.EXE", " /X", "/work/dir"), 42U);
    EXPECT_EQ(codeOf(ShellExecute(nullptr, "open", "C:\\README.TXT", nullptr, nullptr, SW_SHOW)), 42U);

    // The blank before /X is gone because the parameters arrive split into arguments. Null
    // parameters become an empty list and a null directory an empty string.
    const std::vector<platform::ProgramStart> expected{
        {"C:\\WINDOWS\\NOTEPAD.EXE", {"README.TXT"}, ""},
        {"PROG.EXE", {"/X"}, "/work/dir"},
        {"C:\\README.TXT", {}, ""},
    };
    EXPECT_EQ(starts, expected);
}

TEST_F(ShellExecuteRequest, RefusesAnUnknownOperationWithoutStarting)
{
    testing::internal::CaptureStderr();
    // The seam would answer with success here, so the error code can only come from ShellExecute
    // itself, before any request is made.
    EXPECT_EQ(codeOf(ShellExecute(nullptr, "print", "doc.txt", "", "", SW_SHOW)), SE_ERR_NOASSOC);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
        std::string(program_invocation_short_name) + ": cannot start doc.txt: no operation \"print\" for files\n");
    EXPECT_TRUE(starts.empty());
}

// The command line as it would be typed, and only failures are reported.
TEST_F(ShellExecuteRequest, AFailedStartWritesOneLineToStandardError)
{
    const std::string prefix = std::string(program_invocation_short_name) + ": cannot start ";
    struct Case {
        std::string file;
        const char* parameters;
        std::string line;
    };
    // The file is quoted only when it holds a blank or a tab, while the parameters stay as typed,
    // even with an unclosed quote. The leading blank of " -v" does not double the separator, an
    // empty file leaves just the separator before x, and a newline is written as \n so that the
    // report stays on one line.
    const Case cases[] = {
        {"/usr/bin/prog", "don't stop", "/usr/bin/prog don't stop"},
        {"/opt/my app/run", " -v \"a b\"", "\"/opt/my app/run\" -v \"a b\""},
        {"/opt/my\tapp", nullptr, "\"/opt/my\tapp\""},
        {"", "x", " x"},
        {"prog", "two\nlines", "prog two\\nlines"},
    };
    answer = SE_ERR_FNF;
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        launch(c.file, c.parameters, "");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), prefix + c.line + ": why\n");
    }
    answer = platform::programStartSucceeded;
    testing::internal::CaptureStderr();
    launch("prog", "", "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Real starts of the recording test program, with the Windows directory and the record in a
// scratch directory.
class ShellExecuteRun : public testing::Test {
protected:
    // Members are initialised before this body runs, so windowsDirectory is already set. The
    // folder must exist before a test can write win.ini into it.
    ShellExecuteRun() { fs::create_directories(windowsDirectory); }

    // A process sees its working directory with symbolic links resolved, so the scratch path has
    // to be resolved too before the two are compared.
    std::string canonicalScratch() const { return fs::canonical(scratch.path()).string(); }

    // Sets read and write permission without execute, so that the file counts as a document and
    // not as a program.
    void writeDocument(const std::string& path) const
    {
        WriteTextFile(path, "a document\n");
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    }

    // The members below build their paths from scratch, and the overrides take their values from
    // those paths, so this order of declaration has to stay.
    ScratchDirectory scratch;
    const std::string recordFile = scratch / "record";
    const std::string windowsDirectory = scratch / "windows";
    const std::string recorder = TEST_PROGRAMS_DIR "/record_launch";
    EnvironmentOverride recordTo{"RECORD_LAUNCH_FILE", recordFile};
    EnvironmentOverride windir{"WINDIR", windowsDirectory};
};

TEST_F(ShellExecuteRun, StartsTheProgramDetachedWithLiteralArgumentsInItsDirectory)
{
    const auto code = launch(recorder, R"("a b" 'c d' $HOME *.txt ; | > e\ f)", scratch.path().string());
    ASSERT_GT(code, 32U);

    const auto record = test::AwaitLaunchRecord(recordFile);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->arguments, (Arguments{"a b", "c d", "$HOME", "*.txt", ";", "|", ">", "e f"}));
    EXPECT_EQ(record->directory, canonicalScratch());
    // A parent and a session other than the test's own show that the program was detached from its
    // caller.
    EXPECT_NE(record->parent, ::getpid());
    EXPECT_NE(record->session, ::getsid(0));
    EXPECT_EQ(record->standardInput, "/dev/null");

    // With WNOHANG, 0 would mean a child still running and a positive number one just reaped. Only
    // -1 with ECHILD says there is no child at all, and errno is cleared first so that an old
    // value cannot pass for it.
    errno = 0;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "a child of the caller is left to reap";
    EXPECT_EQ(errno, ECHILD);
}

// A descriptor left open without close-on-exec, an ignored and a blocked signal, and a variable
// meant for the caller's own start stay with the caller; every other variable passes unchanged.
TEST_F(ShellExecuteRun, TheProgramKeepsNothingOfTheCaller)
{
    const std::string inheritanceFile = scratch / "inherited";
    EnvironmentOverride recordInheritance{"RECORD_INHERITANCE_FILE", inheritanceFile};
    EnvironmentOverride userVariable{"SOME_USER_SETTING", "a value with blanks"};
    EnvironmentOverride ownStart{"DESKTOP_STARTUP_ID", "the-callers-own-start_TIME1"};
    // Without O_CLOEXEC this descriptor would survive an exec. It must be 3 or higher, since 0, 1
    // and 2 are expected in the program anyway.
    const int leaked = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(leaked, 3);
    struct sigaction ignore {};
    // Ignored signals stay ignored across an exec and the blocked mask is inherited too, so the
    // start has to reset both. The caller's own settings are saved here and put back after the
    // launch.
    ignore.sa_handler = SIG_IGN;
    struct sigaction previousPipe {};
    ::sigaction(SIGPIPE, &ignore, &previousPipe);
    sigset_t blocked;
    ::sigemptyset(&blocked);
    ::sigaddset(&blocked, SIGUSR1);
    sigset_t previousMask;
    ::pthread_sigmask(SIG_BLOCK, &blocked, &previousMask);

    // Taken after all overrides are set and just before the launch, so it equals what the program
    // should see. A set is used because the order of variables does not matter.
    std::set<std::string> expectedEnvironment;
    for (char** entry = environ; *entry; ++entry)
        if (!std::string_view(*entry).starts_with("DESKTOP_STARTUP_ID="))
            expectedEnvironment.insert(*entry);
    const auto code = launch(TEST_PROGRAMS_DIR "/record_inheritance", "", "");

    ::pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    ::sigaction(SIGPIPE, &previousPipe, nullptr);
    ::close(leaked);
    // Checked only now because a failing ASSERT leaves the test at once, which would skip the
    // restoring of the signal settings and the close above.
    ASSERT_GT(code, 32U);
    // The start returns before the program has written its file, so this polls for up to 1000
    // times 10 ms, about ten seconds.
    for (int attempt = 0; attempt < 1000 && !fs::exists(inheritanceFile); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(inheritanceFile)) << "the program did not start";

    std::istringstream record(ReadTextFile(inheritanceFile));
    std::vector<std::string> descriptors;
    std::set<std::string> environment;
    // The record has lines "fd N" and "env NAME=value", whose prefixes are cut off. Any other line
    // must end in a tab and sixteen zeros, a signal mask with no signal set.
    for (std::string line; std::getline(record, line);) {
        if (line.starts_with("fd "))
            descriptors.push_back(line.substr(3));
        else if (line.starts_with("env "))
            environment.insert(line.substr(4));
        else
            EXPECT_TRUE(line.ends_with("\t0000000000000000")) << line;
    }
    EXPECT_EQ(descriptors, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(environment, expectedEnvironment);
}

TEST_F(ShellExecuteRun, RunsInTheCallersDirectoryWhenGivenNone)
{
    ASSERT_GT(launch(recorder, "", ""), 32U);
    const auto record = test::AwaitLaunchRecord(recordFile);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->directory, fs::current_path().string());
    EXPECT_TRUE(record->arguments.empty());
}

// Files in the working directory named like a program of PATH, in any case and executable or
// not, cannot take over a bare name; the working directory's program runs when named as ./prog.
TEST_F(ShellExecuteRun, ABareProgramNameStartsFromPathAndAWorkingDirectoryProgramOnlyAsAPath)
{
    const auto work = scratch / "work";
    const auto tools = scratch / "tools";
    fs::create_directory(work);
    fs::create_directory(tools);
    fs::create_symlink(recorder, tools + "/prog");
    const auto impostorRan = scratch / "impostor-ran";
    for (const std::string name : {"prog", "PROG", "Prog"}) {
        WriteTextFile(work + "/" + name, "#!/bin/sh\ntouch " + impostorRan + "\n");
        fs::permissions(work + "/" + name, fs::perms::owner_all);
    }
    // With PATH reduced to this one folder, the bare name can reach the recorder only through the
    // link made above.
    const EnvironmentOverride path{"PATH", tools};

    ASSERT_GT(launch("prog", "x", work), 32U);
    const auto record = test::AwaitLaunchRecord(recordFile);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->arguments, Arguments{"x"});
    EXPECT_EQ(record->directory, fs::canonical(work).string());

    testing::internal::CaptureStderr();
    // No directory is given here, so the files in work play no part, and the lower-case prog in
    // tools must not match.
    EXPECT_EQ(launch("PROG", "", ""), SE_ERR_FNF) << "a program of PATH matched in another case";
    EXPECT_TRUE(testing::internal::GetCapturedStderr().ends_with(": PROG: No such file or directory\n"));

    // The first start's record would otherwise satisfy the wait for the second one.
    fs::remove(recordFile);
    fs::remove(work + "/prog");
    fs::create_symlink(recorder, work + "/local");
    testing::internal::CaptureStderr();
    // The link exists only in the working directory. The bare name must fail, and the message must
    // offer the form that works.
    EXPECT_EQ(launch("local", "", work), SE_ERR_FNF);
    EXPECT_TRUE(testing::internal::GetCapturedStderr().ends_with(
        ": local: not found on PATH; the program of that name in the working directory starts as ./local\n"));
    // The slash makes this a path, taken relative to the directory passed in and not to the test's
    // own.
    ASSERT_GT(launch("./local", "y", work), 32U);
    const auto local = test::AwaitLaunchRecord(recordFile);
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(local->arguments, Arguments{"y"});
    EXPECT_FALSE(fs::exists(impostorRan));
}

TEST_F(ShellExecuteRun, ReportsWhyAStartFailed)
{
    // Executable, but with neither a binary header nor a #! line, so the exec itself fails. A
    // shell might run such a file as a script; here the failure must be reported instead.
    const auto notAProgram = scratch / "garbage";
    WriteTextFile(notAProgram, "neither a program nor a script\n");
    fs::permissions(notAProgram, fs::perms::owner_all);
    const auto plainFile = scratch / "plain";
    WriteTextFile(plainFile, "");

    struct FailureCase {
        std::string file;
        std::string directory;
        UINT code;
        std::string reason;
    };
    // A fault in the directory gives SE_ERR_PNF and a reason that starts with "working directory";
    // a fault in the file gives SE_ERR_FNF, or ERROR_BAD_FORMAT when it was found but could not be
    // executed. The plain file serves twice, as a path component and as a directory, to get "Not a
    // directory".
    const FailureCase cases[] = {
        {scratch / "missing", "", SE_ERR_FNF, (scratch / "missing") + ": No such file or directory"},
        {plainFile + "/below", "", SE_ERR_FNF, plainFile + "/below: Not a directory"},
        {"no-such-program-anywhere", "", SE_ERR_FNF, "no-such-program-anywhere: No such file or directory"},
        {"", "", SE_ERR_FNF, "the command line names no program"},
        {recorder, scratch / "no-such-directory", SE_ERR_PNF,
            "working directory " + (scratch / "no-such-directory") + ": No such file or directory"},
        {recorder, plainFile, SE_ERR_PNF, "working directory " + plainFile + ": Not a directory"},
        {notAProgram, "", ERROR_BAD_FORMAT, notAProgram + ": Exec format error"},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.file + " in " + failure.directory);
        testing::internal::CaptureStderr();
        EXPECT_EQ(launch(failure.file, "x", failure.directory), failure.code);
        const std::string line = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(line.ends_with(": " + failure.reason + "\n")) << line;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    }
    // Two of the cases name the working recorder with a bad directory, and it must not have run
    // somewhere else instead.
    EXPECT_FALSE(fs::exists(recordFile));
}

TEST_F(ShellExecuteRun, OpensADocumentWithTheProgramItsExtensionIsAssociatedWith)
{
    // The caret stands for the document's path without its extension. The line says ^.rec, yet the
    // argument expected below ends in .REC: the real file's spelling wins over the one in win.ini.
    WriteTextFile(windowsDirectory + "/win.ini", "[Extensions]\nrec=" + recorder + " ^.rec\n");
    const auto document = scratch / "notes.REC";
    writeDocument(document);

    testing::internal::CaptureStderr();
    EXPECT_EQ(launch("notes.rec", "", scratch.path().string()), SE_ERR_FNF) << "a document matched in another case";
    testing::internal::GetCapturedStderr();
    // The extension is looked up regardless of case, unlike the file name. The parameters are
    // dropped for a document, so the program gets its path as the one argument.
    ASSERT_GT(launch("notes.REC", "ignored", scratch.path().string()), 32U);
    const auto record = test::AwaitLaunchRecord(recordFile);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->arguments, Arguments{document});
    EXPECT_EQ(record->directory, canonicalScratch());
}

TEST_F(ShellExecuteRun, AnAssociatedProgramThatIsMissingIsReported)
{
    WriteTextFile(windowsDirectory + "/win.ini", "[Extensions]\ntxt=notepad.exe ^.txt\n");
    const auto document = scratch / "readme.txt";
    writeDocument(document);

    testing::internal::CaptureStderr();
    // The document exists, so the error and its reason have to concern the associated program.
    EXPECT_EQ(launch(document, "", ""), SE_ERR_FNF);
    EXPECT_TRUE(testing::internal::GetCapturedStderr().ends_with(
        ": associated program notepad.exe: No such file or directory\n"));
}

TEST_F(ShellExecuteRun, OpensAnUnassociatedDocumentWithTheDesktopsOpenerFromPath)
{
    const auto document = scratch / "picture.png";
    writeDocument(document);
    const auto tools = scratch / "tools";
    fs::create_directory(tools);

    {
        // This scope ends the first override before PATH is set again. The folder is still empty
        // here and win.ini was not written, so neither an association nor an opener can be found.
        EnvironmentOverride path{"PATH", tools};
        testing::internal::CaptureStderr();
        EXPECT_EQ(launch(document, "", ""), SE_ERR_NOASSOC);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("xdg-open is not on PATH"), std::string::npos);
    }
    fs::create_symlink(recorder, tools + "/xdg-open");
    EnvironmentOverride path{"PATH", tools};
    ASSERT_GT(launch(document, "", ""), 32U);
    const auto record = test::AwaitLaunchRecord(recordFile);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->arguments, Arguments{document});
}

} // namespace
