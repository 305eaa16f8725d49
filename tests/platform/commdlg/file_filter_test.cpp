// The open-file dialog's filter lists and the matching of their patterns against host file
// names, which keep their case and often have no extension.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/commdlg/file_filter.h"

namespace {

using platform::FileFilter;

TEST(FilterList, ParsesThePairsUpToTheEmptyText)
{
    const char programs[] = "Programs\0*.exe;*.com;*.pif\0All Files\0*.*\0";
    EXPECT_EQ(platform::ParseFilterList(programs),
        (std::vector<FileFilter>{{"Programs", "*.exe;*.com;*.pif"}, {"All Files", "*.*"}}));

    const char icons[] = "Programs(*.exe)\0*.exe\0Libraries(*.dll)\0*.dll\0Icons(*.ico)\0*.ico\0";
    EXPECT_EQ(platform::ParseFilterList(icons).size(), 3u);
    EXPECT_EQ(platform::ParseFilterList(icons)[2], (FileFilter{"Icons(*.ico)", "*.ico"}));

    const char dangling[] = "Programs\0*.exe\0Orphan\0\0";
    EXPECT_EQ(platform::ParseFilterList(dangling), (std::vector<FileFilter>{{"Programs", "*.exe"}}));
    EXPECT_TRUE(platform::ParseFilterList(nullptr).empty());
    EXPECT_TRUE(platform::ParseFilterList("").empty());
}

struct MatchCase {
    const char* name;
    const char* patterns;
    bool matches;
};

TEST(FilePatterns, MatchLikeTheClassicDesktopWithoutRegardToCase)
{
    const std::vector<MatchCase> cases{
        {"notepad.exe", "*.exe;*.com;*.pif", true},
        {"NOTEPAD.EXE", "*.exe;*.com;*.pif", true},
        {"Setup.Com", "*.exe;*.com;*.pif", true},
        {"dosapp.pif", "*.exe;*.com;*.pif", true},
        {"xterm", "*.exe;*.com;*.pif", false},
        {"notes.txt", "*.exe;*.com;*.pif", false},
        {"archive.exe.bak", "*.exe", false},
        {"my.setup.exe", "*.exe", true},
        {".exe", "*.exe", true},
        {"exe", "*.exe", false},
        {"xterm", "*.*", true},
        {"readme.txt", "*.*", true},
        {".hidden", "*.*", true},
        {"README", "readme.*", true},
        {"readme.md", "readme.*", true},
        {"readmes", "readme.*", false},
        {"a.ico", "?.ico", true},
        {"ab.ico", "?.ico", false},
        {"shell32.dll", " *.exe ; *.dll ", true},
        {"anything", "", false},
        {"anything", ";;", false},
        {"moricons.dll", "mor*.dll", true},
        {"icons.DLL", "*ons.dll", true},
        {"icons.dll", "*ons*.ico", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::MatchesFilePatterns(c.name, c.patterns), c.matches) << c.name << " / " << c.patterns;
}

} // namespace
