// Both programs answer --help, --version and a wrong option in GNU style without any display,
// and without a display that can be opened they end with one line naming it and status 1.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program_version.h"
#include "tests/platform/kernel/scratch_directory.h"
#include "tests/support/program_process.h"

namespace {

// The name is what the program must call itself in its output, and the path is the binary that is
// run.
struct Program {
    std::string name;
    std::string path;
};

// Every test runs the same checks on both programs, so their messages may differ only in the name.
const std::vector<Program> Programs{{"kelvane", KELVANE_BINARY}, {"ardwick", ARDWICK_BINARY}};

// No display and no toolkit platform chosen: what a terminal without a desktop gives.
const std::vector<std::string> NoDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

// Takes the list by value, so the shared NoDisplay stays as it is. The change goes to the end,
// after the bare DISPLAY entry that it has to override.
std::vector<std::string> with(std::vector<std::string> environment, const std::string& change)
{
    environment.push_back(change);
    return environment;
}

TEST(ProgramEntry, HelpAndVersionAnswerOnStdoutWithoutADisplay)
{
    for (const Program& program : Programs) {
        SCOPED_TRACE(program.name);
        const auto help = test::RunProgramFile(program.path, {"--help"}, NoDisplay);
        EXPECT_EQ(help.status, 0);
        // Only the first line is compared exactly, so options can be added to the help text
        // without changing this test.
        EXPECT_TRUE(help.out.starts_with("Usage: " + program.name + " [OPTION]...\n")) << help.out;
        EXPECT_NE(help.out.find("--version"), std::string::npos);
        // An empty error stream shows that the missing display was not even complained about.
        EXPECT_EQ(help.err, "");

        const auto version = test::RunProgramFile(program.path, {"--version"}, NoDisplay);
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, program.name + " " + ProgramVersion + "\n");
        EXPECT_EQ(version.err, "");
    }
}

TEST(ProgramEntry, AWrongArgumentGetsOneLineAndTheHintWithStatusTwo)
{
    for (const Program& program : Programs) {
        SCOPED_TRACE(program.name);
        const std::string hint = "Try '" + program.name + " --help' for more information.\n";
        // Covers an unknown option, an option without its value and a stray argument. For the
        // first, kelvane must write "kelvane: unrecognized option '--bogus'" and then the hint.
        for (const auto& [arguments, problem] : std::vector<std::pair<std::vector<std::string>, std::string>>{
                 {{"--bogus"}, "unrecognized option '--bogus'"},
                 {{"-display"}, "option '-display' requires an argument"},
                 {{"setup.inf"}, "unexpected argument 'setup.inf'"}}) {
            const auto result = test::RunProgramFile(program.path, arguments, NoDisplay);
            // Status 2 marks a wrong command line and 1 a display that cannot be used. No display
            // is set here either, so the arguments have to be judged first.
            EXPECT_EQ(result.status, 2);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, program.name + ": " + problem + "\n" + hint);
        }
    }
}

TEST(ProgramEntry, ADisplayThatCannotBeOpenedIsNamedInOneLineWithStatusOne)
{
    for (const Program& program : Programs) {
        SCOPED_TRACE(program.name);
        const auto unset = test::RunProgramFile(program.path, {}, NoDisplay);
        EXPECT_EQ(unset.status, 1);
        // With DISPLAY unset there is no name to give, so the message says that instead.
        EXPECT_EQ(unset.err, program.name + ": no display to show on: DISPLAY is not set\n");

        // A display number so high that no server is expected to answer on it, which makes opening
        // it fail.
        const auto missing = test::RunProgramFile(program.path, {}, with(NoDisplay, "DISPLAY=:54321"));
        EXPECT_EQ(missing.status, 1);
        EXPECT_EQ(missing.err, program.name + ": cannot open display :54321\n");

        // The toolkit's own -display option chooses the display, over DISPLAY.
        const auto chosen = test::RunProgramFile(program.path, {"-display", ":54322"}, with(NoDisplay, "DISPLAY=:0"));
        EXPECT_EQ(chosen.status, 1);
        // Naming :54322 and not :0 proves which of the two was tried.
        EXPECT_EQ(chosen.err, program.name + ": cannot open display :54322\n");
        EXPECT_EQ(chosen.out, "");
    }
}

// A lock file that another user planted as a link must not make the launcher think it runs, nor
// make it create a file where the link points.
TEST(ProgramEntry, AnUntrustedInstanceLockEndsTheLauncherInOneLineWithStatusOne)
{
    const ScratchDirectory scratch;
    const std::string directory = scratch / "cache/kelvane";
    std::filesystem::create_directories(directory);
    std::filesystem::permissions(directory, std::filesystem::perms::owner_all);
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    const std::string lock = directory + "/kelvane-" + host + "-offscreen.lock";
    std::filesystem::create_symlink(scratch / "planted", lock);

    const auto result = test::RunProgramFile(KELVANE_BINARY, {},
        {"XDG_RUNTIME_DIR", "QT_QPA_PLATFORM=offscreen", "XDG_CACHE_HOME=" + (scratch / "cache")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "kelvane: the lock file " + lock + " is a symbolic link\n");
    EXPECT_FALSE(std::filesystem::exists(scratch / "planted"));
}

} // namespace
