/*
 * Checks how a bare file name is looked up across directories and how the Windows directory, one
 * stop in that search, is chosen from the environment. The fixture points the current directory,
 * WINDIR and PATH into a scratch tree, so files placed there decide which directory wins. The
 * Windows directory tests set the variables themselves, changing them between calls to show that
 * each answer follows the current environment. Current directory and environment belong to the
 * whole process, so these tests cannot run side by side in threads of one process.
 */
#include "platform/kernel/file_search.h"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/kernel/windows_directory.h"
#include "tests/platform/kernel/scratch_directory.h"

namespace {

// Runs a test inside its own current directory, with its own Windows directory and PATH.
class FileSearchTest : public testing::Test {
protected:
    // The members are already built when this body runs, so root exists. The old current directory
    // has to be saved before it is changed.
    FileSearchTest()
    {
        std::filesystem::create_directories(root.path() / "cwd");
        std::filesystem::create_directories(root.path() / "bin1");
        std::filesystem::create_directories(root.path() / "bin2");
        previousDirectory_ = std::filesystem::current_path();
        std::filesystem::current_path(root.path() / "cwd");
    }
    // Runs before the members are destroyed, so the process leaves the scratch tree while root
    // still exists.
    ~FileSearchTest() override { std::filesystem::current_path(previousDirectory_); }

    // Must stay ahead of windir and path, whose initializers use it; members are built in the
    // order of declaration.
    ScratchDirectory root;
    EnvironmentOverride windir{"WINDIR", root / "windows"};
    // The double colon puts an empty entry between the two directories. A file in bin2 is found
    // only if the search gets past it.
    EnvironmentOverride path{"PATH", root / "bin1" + "::" + root / "bin2"};

private:
    std::filesystem::path previousDirectory_;
};

TEST_F(FileSearchTest, BareNameIsFoundAlongTheSearchOrder)
{
    // Files are added from the last place searched to the first, so each new one must hide those
    // before it: bin2, bin1, the Windows directory, then the current directory.
    std::filesystem::create_directories(root.path() / "windows");
    WriteTextFile(root.path() / "bin2" / "tool", "2");
    EXPECT_EQ(platform::FindFileOnSearchPath("tool"), root / "bin2/tool");

    WriteTextFile(root.path() / "bin1" / "tool", "1");
    EXPECT_EQ(platform::FindFileOnSearchPath("tool"), root / "bin1/tool");

    WriteTextFile(root.path() / "windows" / "tool", "w");
    EXPECT_EQ(platform::FindFileOnSearchPath("tool"), root / "windows/tool");

    WriteTextFile(root.path() / "cwd" / "tool", "c");
    EXPECT_EQ(platform::FindFileOnSearchPath("tool"), root / "cwd/tool");
}

TEST_F(FileSearchTest, ProgramsOwnDirectoryComesAfterTheWindowsDirectory)
{
    // The link gives the full path of the running test program. No scratch directory holds a file
    // of that name, so the hit has to come from the program's own directory.
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(platform::FindFileOnSearchPath(self.filename().string()), self.string());
}

TEST_F(FileSearchTest, ExactNameWinsOverACaseInsensitiveMatchInTheSameDirectory)
{
    // With only README.TXT present, the result carries the spelling on disk and not the one asked
    // for. The second half needs a case-sensitive file system, where both spellings are separate
    // files.
    WriteTextFile(root.path() / "cwd" / "README.TXT", "upper");
    EXPECT_EQ(platform::FindFileOnSearchPath("readme.txt"), root / "cwd/README.TXT");

    WriteTextFile(root.path() / "cwd" / "readme.txt", "lower");
    EXPECT_EQ(platform::FindFileOnSearchPath("readme.txt"), root / "cwd/readme.txt");
}

TEST_F(FileSearchTest, CaseInsensitiveMatchInAnEarlierDirectoryWinsOverAnExactOneLater)
{
    // The order of directories outranks exactness: a hit in another case in the current directory
    // ends the search before bin1 is reached.
    WriteTextFile(root.path() / "cwd" / "Notes.Txt", "c");
    WriteTextFile(root.path() / "bin1" / "notes.txt", "1");
    EXPECT_EQ(platform::FindFileOnSearchPath("notes.txt"), root / "cwd/Notes.Txt");
}

TEST_F(FileSearchTest, NameWithADirectoryIsTakenAsItIs)
{
    std::filesystem::create_directories(root.path() / "cwd" / "sub");
    WriteTextFile(root.path() / "cwd" / "sub" / "file", "x");
    WriteTextFile(root.path() / "bin1" / "file", "x");
    // A relative name with a directory part is resolved against the current directory and comes
    // back as a full path.
    EXPECT_EQ(platform::FindFileOnSearchPath("sub/file"), root / "cwd/sub/file");
    EXPECT_EQ(platform::FindFileOnSearchPath(root / "cwd/sub/file"), root / "cwd/sub/file");
    // Neither another case nor a search applies once the name has a directory part; bin1/file does
    // not answer for other/file.
    EXPECT_EQ(platform::FindFileOnSearchPath("sub/FILE"), std::nullopt);
    EXPECT_EQ(platform::FindFileOnSearchPath("other/file"), std::nullopt);
}

TEST_F(FileSearchTest, DirectoriesAndMissingNamesAreNotFound)
{
    std::filesystem::create_directories(root.path() / "cwd" / "folder");
    EXPECT_EQ(platform::FindFileOnSearchPath("folder"), std::nullopt);
    EXPECT_EQ(platform::FindFileOnSearchPath("nothing-of-that-name"), std::nullopt);
    EXPECT_EQ(platform::FindFileOnSearchPath(""), std::nullopt);
}

TEST_F(FileSearchTest, OpenFileExistReportsTheFullPath)
{
    WriteTextFile(root.path() / "bin1" / "PROG.EXE", "x");
    OFSTRUCT info;
    // HFILE_ERROR is -1, so a result of 0 or more means success. The path reported has the
    // spelling on disk.
    EXPECT_GE(OpenFile("prog.exe", &info, OF_EXIST), 0);
    EXPECT_STREQ(info.szPathName, (root / "bin1/PROG.EXE").c_str());

    EXPECT_EQ(OpenFile("missing.exe", &info, OF_EXIST), HFILE_ERROR);
}

TEST(WindowsDirectoryTest, FollowsWindirThenXdgConfigHomeThenHome)
{
    ScratchDirectory root;
    EnvironmentOverride home("HOME", root / "home");
    // An empty value counts as unset, so with WINDIR empty too the choice falls to .config under
    // HOME.
    EnvironmentOverride config("XDG_CONFIG_HOME", "");
    EnvironmentOverride windir("WINDIR", "");
    EXPECT_EQ(platform::WindowsDirectory(), root / "home/.config/kelvane");
    // Asking for the directory also creates it, with the missing parents.
    EXPECT_TRUE(std::filesystem::is_directory(root.path() / "home/.config/kelvane"));

    EnvironmentOverride configSet("XDG_CONFIG_HOME", root / "config");
    EXPECT_EQ(platform::WindowsDirectory(), root / "config/kelvane");

    EnvironmentOverride windirSet("WINDIR", root / "win/");
    // The trailing slash of WINDIR is dropped, so callers can append a slash and a name.
    EXPECT_EQ(platform::WindowsDirectory(), root / "win");
    EXPECT_TRUE(std::filesystem::is_directory(root.path() / "win"));
}

// Each change of the environment between two calls, as the list of entries grows, shrinks or
// keeps its length with another entry in place of the one that counted.
TEST(WindowsDirectoryTest, SeesTheEnvironmentChangedBetweenTwoCalls)
{
    ScratchDirectory root;
    EnvironmentOverride config("XDG_CONFIG_HOME", root / "config");
    EnvironmentOverride windir("WINDIR", root / "win");
    EnvironmentOverride other("KELVANE_TEST_OTHER", "1");
    EXPECT_EQ(platform::ConfiguredWindowsDirectory(), root / "win");

    ::unsetenv("WINDIR");
    // One entry fewer than at the call before, and the next choice in line takes over.
    EXPECT_EQ(platform::ConfiguredWindowsDirectory(), root / "config/kelvane");

    ::setenv("WINDIR", (root / "again").c_str(), 1);
    EXPECT_EQ(platform::ConfiguredWindowsDirectory(), root / "again");

    ::unsetenv("WINDIR");
    ::setenv("KELVANE_TEST_ADDED", "1", 1);
    // WINDIR is gone and another variable has come in its place, so the number of entries equals
    // that of the last call. Comparing counts alone would still give the old answer.
    EXPECT_EQ(platform::ConfiguredWindowsDirectory(), root / "config/kelvane");
    ::unsetenv("KELVANE_TEST_ADDED");

    ::setenv("WINDIR", (root / "last").c_str(), 1);
    ::unsetenv("KELVANE_TEST_OTHER");
    // WINDIR is back while two other entries have gone, so the list is one shorter than at the
    // last call although a variable that counts was added.
    EXPECT_EQ(platform::ConfiguredWindowsDirectory(), root / "last");
}

TEST(WindowsDirectoryTest, GetWindowsDirectoryAsksForMoreRoomWhenTheBufferIsSmall)
{
    ScratchDirectory root;
    EnvironmentOverride windir("WINDIR", root / "win");
    const std::string expected = root / "win";

    char buffer[256] = "untouched";
    // On success the result is the length without the terminating null.
    EXPECT_EQ(GetWindowsDirectory(buffer, sizeof buffer), expected.size());
    EXPECT_EQ(buffer, expected);

    char small[4] = "abc";
    // When the room is too small the result is the size needed with the terminating null, one more
    // than the length, and the buffer is left as it was.
    EXPECT_EQ(GetWindowsDirectory(small, sizeof small), expected.size() + 1);
    EXPECT_STREQ(small, "abc");
    // A buffer of exactly the length plus one is enough; this guards the boundary.
    EXPECT_EQ(GetWindowsDirectory(buffer, static_cast<UINT>(expected.size() + 1)), expected.size());
}

} // namespace
