// The open-file dialog's filter lists and the matching of their patterns against host file
// names, which keep their case and often have no extension.
#include "platform/commdlg/file_filter.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/kernel/scratch_directory.h"

namespace {

using platform::FileFilter;

// The list is a run of NUL-terminated texts, a label and then its patterns, ended by an empty text
// where the next label would be.
TEST(FilterList, ParsesThePairsUpToTheEmptyText)
{
    // The written NUL at the end and the one the literal adds itself together form the closing
    // empty text.
    const char programs[] = "Programs\0*.exe;*.com;*.pif\0All Files\0*.*\0";
    EXPECT_EQ(platform::ParseFilterList(programs),
        (std::vector<FileFilter>{{"Programs", "*.exe;*.com;*.pif"}, {"All Files", "*.*"}}));

    const char icons[] = "Programs(*.exe)\0*.exe\0Libraries(*.dll)\0*.dll\0Icons(*.ico)\0*.ico\0";
    EXPECT_EQ(platform::ParseFilterList(icons).size(), 3u);
    EXPECT_EQ(platform::ParseFilterList(icons)[2], (FileFilter{"Icons(*.ico)", "*.ico"}));

    // The label here has no patterns: the empty text in their place ends the list, and the half
    // pair is dropped.
    const char dangling[] = "Programs\0*.exe\0Orphan\0\0";
    EXPECT_EQ(platform::ParseFilterList(dangling), (std::vector<FileFilter>{{"Programs", "*.exe"}}));
    EXPECT_TRUE(platform::ParseFilterList(nullptr).empty());
    EXPECT_TRUE(platform::ParseFilterList("").empty());
}

// One file name tried against one list of patterns separated by semicolons.
struct MatchCase {
    const char* name;
    const char* patterns;
    bool matches;
};

TEST(FilePatterns, MatchLikeTheClassicDesktopWithoutRegardToCase)
{
    // A pattern must cover the whole name, so "archive.exe.bak" fails "*.exe". A star may stand
    // for nothing, as in ".exe", while a question mark takes exactly one character. A final ".*"
    // also accepts a name with no dot, so "README" matches "readme.*" but "readmes" does not.
    // Blanks around a pattern are ignored, and an empty pattern matches nothing.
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

// Programs here have no extension: "*.exe" also lists the files the user may execute.
TEST(FilePatterns, ExeAlsoListsExecutableFiles)
{
    ScratchDirectory scratch;
    // Adds the owner's execute bit and keeps the other permissions as they are.
    const auto executable = [](const std::string& path) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    };
    const std::string tool = scratch / "tool";
    WriteTextFile(tool, "#!/bin/sh\n");
    executable(tool);
    const std::string plain = scratch / "plain";
    WriteTextFile(plain, "");
    const std::string directory = scratch / "bin";
    std::filesystem::create_directory(directory);
    const std::string link = scratch / "link";
    // The link is expected to be listed because of the file it points to.
    std::filesystem::create_symlink(tool, link);

    struct Case {
        std::string path;
        const char* patterns;
        bool listed;
    };
    // The execute bit counts only if one of the patterns is "*.exe" itself, in either case. A
    // directory usually has that bit too but is not a program, and a missing file has none.
    // "named.exe" is never created either, yet it is listed, because a name that matches needs no
    // look at the file.
    const std::vector<Case> cases{
        {tool, "*.exe;*.com;*.pif", true},
        {tool, "*.EXE", true},
        {link, "*.exe", true},
        {tool, "*.dll;*.ico", false},
        {tool, "*.exe.bak", false},
        {plain, "*.exe;*.com;*.pif", false},
        {directory, "*.exe", false},
        {scratch / "gone", "*.exe", false},
        {plain, "*.*", true},
        {scratch / "named.exe", "*.exe", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::ListsFile(c.path, c.patterns), c.listed) << c.path << " / " << c.patterns;
}

} // namespace
