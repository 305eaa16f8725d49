// The OK command's paths: separators, the source directory and the 66-byte buffer rule.
#include "installer/install_paths.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/platform/lzexpand/szdd_fixture.h"

namespace {

using ardwick::InstallPathProblem;

// Both kinds of slash count as a separator at the end, and either comes out as a single "/". An
// empty directory becomes "/", the root. JoinInstallPath is run over the same table, since it must
// put the file name after exactly that form.
TEST(InstallPathsTest, DirectoriesGetExactlyOneTrailingSeparator)
{
    const struct {
        const char* directory;
        const char* withSeparator;
    } cases[] = {
        {"", "/"},
        {"/", "/"},
        {"\\", "/"},
        {"/opt/kelvane", "/opt/kelvane/"},
        {"/opt/kelvane/", "/opt/kelvane/"},
        {"/opt/kelvane\\", "/opt/kelvane/"},
        {"relative", "relative/"},
    };
    for (const auto& [directory, withSeparator] : cases) {
        SCOPED_TRACE(directory);
        EXPECT_EQ(ardwick::WithTrailingSeparator(directory), withSeparator);
        EXPECT_EQ(ardwick::JoinInstallPath(directory, "kelvane.hlp"), std::string(withSeparator) + "kelvane.hlp");
    }
}

// Remembers the current directory before a test changes it. TearDown goes back before the members
// are destroyed, so the scratch directory is no longer the current one when it is cleaned up.
class SourceDirectoryTest : public testing::Test {
protected:
    void TearDown() override { std::filesystem::current_path(before); }

    const std::filesystem::path before = std::filesystem::current_path();
    const szdd_fixture::ScratchDirectory scratch;
};

TEST_F(SourceDirectoryTest, IsTheCurrentDirectoryWithOneSeparator)
{
    ASSERT_EQ(::chdir(scratch.Path().c_str()), 0);
    EXPECT_EQ(ardwick::SourceDirectory(), scratch.Path() + "/");
    // The root already ends in a separator, so it must not become "//".
    ASSERT_EQ(::chdir("/"), 0);
    EXPECT_EQ(ardwick::SourceDirectory(), "/");
}

TEST(InstallPathsTest, PathsLongerThanTheirBuffersAreRefused)
{
    constexpr std::array<std::string_view, 2> files{"kelvane", "kelvane.hlp"};
    // A directory of exactly length characters; the longer file name has 11.
    const auto directoryOf = [](std::size_t length) { return "/" + std::string(length - 1, 'd'); };
    const std::string source = "/src/";
    // One byte of the buffer is for the terminating NUL: 66 bytes hold a path of 65 characters.
    constexpr std::size_t longest = ardwick::InstallPathBufferSize - 1;
    // With 65 as the longest path this is 53: 53 + 1 + 11 = 65 just fits, and a directory of 54
    // makes 66, one too many.
    constexpr std::size_t fullDirectory = longest - 12; // + "/" + 11 = longest
    // The rows stand on both sides of each limit. An entry of 65 characters fits its own buffer,
    // but the file paths below it do not, so the target path is at fault; at 66 the entry itself
    // is reported first.
    const struct {
        std::string entry;
        std::string sourceDirectory;
        InstallPathProblem problem;
    } cases[] = {
        {directoryOf(fullDirectory), source, InstallPathProblem::None},
        {directoryOf(fullDirectory + 1), source, InstallPathProblem::TargetPathTooLong},
        {directoryOf(fullDirectory) + "/", source, InstallPathProblem::None}, // typed separator is not doubled
        {directoryOf(fullDirectory) + "\\", source, InstallPathProblem::None},
        {directoryOf(longest), source, InstallPathProblem::TargetPathTooLong},
        {directoryOf(longest + 1), source, InstallPathProblem::EntryTooLong},
        {"/opt/", directoryOf(fullDirectory) + "/", InstallPathProblem::None},
        {"/opt/", directoryOf(fullDirectory + 1) + "/", InstallPathProblem::SourcePathTooLong},
    };
    for (const auto& [entry, sourceDirectory, problem] : cases) {
        SCOPED_TRACE(entry + " from " + sourceDirectory);
        EXPECT_EQ(ardwick::CheckInstallPaths(entry, sourceDirectory, files), problem);
    }
}

} // namespace
