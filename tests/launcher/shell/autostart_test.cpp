// `kelvane --autostart on|off` writes and removes a valid XDG autostart entry that starts this
// program file, in $XDG_CONFIG_HOME/autostart (else ~/.config/autostart).

#include "launcher/shell/autostart.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/kernel/scratch_directory.h"
#include "tests/support/program_process.h"

namespace {

// The tests run this tool by its absolute path, so it has to be installed for them to pass.
const std::string DesktopFileValidate = "/usr/bin/desktop-file-validate";

// desktop-file-validate's verdict on an entry: empty when it finds nothing wrong.
std::string validationProblems(const std::string& path)
{
    const auto result = test::RunProgramFile(DesktopFileValidate, {path});
    // An empty result means a valid entry to the callers. A tool that failed without printing
    // anything would look like success, so this case returns a text of its own.
    if (result.status != 0 && result.out.empty() && result.err.empty())
        return "desktop-file-validate did not run (status " + std::to_string(result.status) + ")";
    // Both streams count, so a remark printed with status 0 still fails the comparison with an
    // empty string.
    return result.out + result.err;
}

// Returns the Exec line without its line break, or an empty string if there is none. The leading
// newline in the search keeps a key that merely ends in "Exec" from matching. On a last line
// without a newline, the huge length makes substr take the rest.
std::string execLine(const std::string& entry)
{
    const auto start = entry.find("\nExec=");
    return start == std::string::npos ? "" : entry.substr(start + 1, entry.find('\n', start + 1) - start - 1);
}

TEST(Autostart, TheExecKeyQuotesAndEscapesWhatThePathHolds)
{
    // A plain path stays unquoted, and a percent sign is doubled. In the last case quoting puts a
    // backslash before each special character, and the entry's string escaping then doubles every
    // backslash: $ becomes \\$ and a single backslash becomes four.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/usr/bin/kelvane", "Exec=/usr/bin/kelvane"},
        {"/opt/my apps/kelvane", "Exec=\"/opt/my apps/kelvane\""},
        {"/opt/100%/kelvane", "Exec=\"/opt/100%%/kelvane\""},
        {"/opt/$x\\y`\"/kelvane", "Exec=\"/opt/\\\\$x\\\\\\\\y\\\\`\\\\\"/kelvane\""},
    };
    ScratchDirectory scratch;
    for (const auto& [path, exec] : cases) {
        SCOPED_TRACE(path);
        const auto entry = AutostartEntry(path);
        // The result may be empty, so it has to be checked before it is dereferenced below.
        ASSERT_TRUE(entry);
        EXPECT_EQ(execLine(*entry), exec);
        const std::string file = scratch / "kelvane.desktop";
        WriteTextFile(file, *entry);
        EXPECT_EQ(validationProblems(file), "");
    }
    // A line break would split the Exec line in two, so such a path yields no entry at all.
    EXPECT_FALSE(AutostartEntry("/opt/new\nline/kelvane"));
}

TEST(Autostart, OnWritesTheEntryForThisProgramAndOffRemovesIt)
{
    ScratchDirectory scratch;
    const std::string config = scratch / "config";
    // Neither config nor its autostart directory is created by the test, so switching on has to
    // create both.
    const std::string entry = config + "/autostart/kelvane.desktop";
    const std::vector<std::string> environment{"XDG_CONFIG_HOME=" + config, "DISPLAY"};

    const auto on = test::RunProgramFile(KELVANE_BINARY, {"--autostart", "on"}, environment);
    EXPECT_EQ(on.status, 0) << on.err;
    EXPECT_NE(on.out.find(entry), std::string::npos) << on.out;
    ASSERT_TRUE(std::filesystem::exists(entry));
    // The entry holds the program's path with symbolic links resolved. The comparison expects it
    // unquoted, so it holds only while the build path has no character that needs quoting.
    EXPECT_EQ(execLine(ReadTextFile(entry)), "Exec=" + std::filesystem::canonical(KELVANE_BINARY).string());
    EXPECT_EQ(validationProblems(entry), "");

    // The option is also accepted in the joined form with an equals sign, and repeating it must
    // succeed. The directory is then counted to catch a leftover temporary file.
    const auto again = test::RunProgramFile(KELVANE_BINARY, {"--autostart=on"}, environment);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(config + "/autostart"), {}).size(),
        1u)
        << "rewritten in place, nothing left beside it";

    const auto off = test::RunProgramFile(KELVANE_BINARY, {"--autostart", "off"}, environment);
    EXPECT_EQ(off.status, 0) << off.err;
    EXPECT_FALSE(std::filesystem::exists(entry));
    const auto offAgain = test::RunProgramFile(KELVANE_BINARY, {"--autostart", "off"}, environment);
    EXPECT_EQ(offAgain.status, 0) << "already off is no failure";
    EXPECT_EQ(offAgain.err, "");
}

TEST(Autostart, FallsBackToHomeAndSaysWhyItCannotWrite)
{
    ScratchDirectory scratch;
    // XDG_CONFIG_HOME is named without a value and HOME points into the scratch directory, so the
    // entry has to land under .config there.
    const auto fromHome = test::RunProgramFile(KELVANE_BINARY, {"--autostart", "on"},
        {"XDG_CONFIG_HOME", "HOME=" + scratch.path().string()});
    EXPECT_EQ(fromHome.status, 0) << fromHome.err;
    EXPECT_TRUE(std::filesystem::exists(scratch / ".config/autostart/kelvane.desktop"));

    // A plain file where the configuration directory should be.
    const std::string blocked = scratch / "blocked";
    // Creating a directory below a plain file fails with "Not a directory", which gives a write
    // error that does not depend on the user's permissions.
    WriteTextFile(blocked, "");
    const auto failed = test::RunProgramFile(KELVANE_BINARY, {"--autostart", "on"}, {"XDG_CONFIG_HOME=" + blocked});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, "kelvane: cannot write " + blocked + "/autostart/kelvane.desktop: Not a directory\n");
    EXPECT_EQ(failed.out, "");
}

} // namespace
