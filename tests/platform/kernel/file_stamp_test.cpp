// A file's stamp finds the file the profile calls would (a bare name in the Windows directory,
// in any case) and changes with every kind of change another program can make.
#include "platform/kernel/file_stamp.h"

#include <chrono>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/platform/kernel/scratch_directory.h"

namespace {

TEST(FileStamp, FindsTheFileAsTheProfileCallsDo)
{
    ScratchDirectory windows;
    const EnvironmentOverride windir("WINDIR", windows.path().string());
    WriteTextFile(windows.path() / "KELVANE.INI", "[Applications]\n");

    const auto stamp = platform::StampOfFile("kelvane.ini");
    EXPECT_TRUE(stamp.exists) << "a bare name without an exact match, in another case";
    EXPECT_EQ(platform::StampOfFile(windows / "KELVANE.INI"), stamp) << "the same file by its path";
    EXPECT_FALSE(platform::StampOfFile(windows / "kelvane.ini").exists) << "a path is taken as it is";
    EXPECT_FALSE(platform::StampOfFile("other.ini").exists);
    EXPECT_EQ(platform::StampOfFile("other.ini"), platform::FileStamp{});
}

TEST(FileStamp, EveryChangeGivesAnotherStamp)
{
    ScratchDirectory directory;
    const std::string file = directory / "settings.ini";
    WriteTextFile(file, "[A]\nKey=1\n");
    const auto before = platform::StampOfFile(file);
    EXPECT_EQ(platform::StampOfFile(file), before) << "untouched";

    // The same size, in place, a nanosecond later (the clock the kernel stamps files with may
    // not have moved on since the first write).
    const auto written = std::filesystem::last_write_time(file);
    WriteTextFile(file, "[A]\nKey=2\n");
    std::filesystem::last_write_time(file, written + std::chrono::nanoseconds(1));
    const auto rewritten = platform::StampOfFile(file);
    EXPECT_NE(rewritten, before);

    WriteTextFile(directory / "new.ini", "[A]\nKey=2\n");
    std::filesystem::last_write_time(directory / "new.ini", std::filesystem::last_write_time(file));
    std::filesystem::rename(directory / "new.ini", file);
    EXPECT_NE(platform::StampOfFile(file), rewritten) << "replaced by a file of the same size and time";
}

} // namespace
