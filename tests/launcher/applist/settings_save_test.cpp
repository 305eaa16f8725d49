// SaveSettings: the section rewritten from AppList, seven keys per entry in their order and
// nothing else; other sections kept; positions from the button windows; and a disk that
// refuses, which the user is told of.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/applist/settings.h"
#include "tests/launcher/applist/settings_fixture.h"

namespace settings_test {
namespace {

using SettingsSave = SettingsTest;

// The seven lines of entry n with the given values, in the order they are written.
std::vector<std::string> entryLines(int n, const std::string& app, const std::string& workDir, const std::string& title,
    int x, int y, const std::string& iconFile, int iconIndex)
{
    // Builds the part before the value: "ButtonX" with n = 2 gives "ButtonX2=".
    const auto key = [n](const char* name) { return name + std::to_string(n) + "="; };
    return {key("App") + app, key("WorkDir") + workDir, key("Title") + title, key("ButtonX") + std::to_string(x),
        key("ButtonY") + std::to_string(y), key("IconFile") + iconFile, key("IconIndex") + std::to_string(iconIndex)};
}

// Flattens the entries into one list, so that a comparison with the section covers the order of
// entries and of keys as well as surplus lines.
std::vector<std::string> joined(std::vector<std::vector<std::string>> entries)
{
    std::vector<std::string> lines;
    for (auto& entry : entries)
        lines.insert(lines.end(), entry.begin(), entry.end());
    return lines;
}

TEST_F(SettingsSave, WritesEachEntrysKeysInOrderAndNothingElseInTheSection)
{
    // Stray and App9 match no entry of the new list and must vanish with the old App1. The
    // sections on both sides show that the rewrite does not touch its neighbours.
    writeIni("[Before]\nKey=1\n[Applications]\nApp1=old\nStray=x\nApp9=old\n[After]\nKey=2\n");
    append("C:\\WINDOWS\\NOTEPAD.EXE README.TXT", "", "Notepad", 10, 20, "C:\\WINDOWS\\NOTEPAD.EXE", -1);
    append("/usr/bin/gedit", "/home/ann", "Editor", -300, 0, "/usr/share/pixmaps/gedit.png", 3);
    // Set by hand so that the check below sees a successful save clear it.
    SettingsChanged = 1;

    SaveSettings(manager);

    EXPECT_EQ(sectionLines("Applications"),
        joined({entryLines(1, "C:\\WINDOWS\\NOTEPAD.EXE README.TXT", "", "Notepad", 10, 20, "C:\\WINDOWS\\NOTEPAD.EXE",
                    -1),
            entryLines(2, "/usr/bin/gedit", "/home/ann", "Editor", -300, 0, "/usr/share/pixmaps/gedit.png", 3)}));
    EXPECT_EQ(sectionLines("Before"), std::vector<std::string>{"Key=1"});
    EXPECT_EQ(sectionLines("After"), std::vector<std::string>{"Key=2"});
    EXPECT_EQ(SettingsChanged, 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SettingsSave, AnEmptyListLeavesNoSection)
{
    // The old entry must go even though there is nothing to write in its place; otherwise the next
    // load would bring back a program that is no longer listed.
    writeIni("[Applications]\nApp1=old\n[Other]\nKey=kept\n");
    SettingsChanged = 1;

    SaveSettings(manager);

    // The file is read directly here, so pending profile writes have to reach it first.
    platform::FlushProfileWrites();
    EXPECT_EQ(ReadTextFile(iniPath()).find("[Applications]"), std::string::npos);
    EXPECT_EQ(sectionLines("Other"), std::vector<std::string>{"Key=kept"});
    EXPECT_EQ(SettingsChanged, 0);
}

TEST_F(SettingsSave, WhatWasLoadedIsSavedRenumberedWithoutGapsOrDeletedEntries)
{
    std::string ini = "[Applications]\n";
    for (int n = 1; n <= 4; ++n) {
        for (const auto& line : entryLines(n, "prog" + std::to_string(n), "/dir" + std::to_string(n),
                 "Title " + std::to_string(n), n, -n, "/icons/" + std::to_string(n), n - 2))
            ini += line + "\n";
    }
    for (const auto& line : entryLines(6, "prog6", "/dir6", "Title 6", 6, -6, "/icons/6", 4))
        ini += line + "\n";
    writeIni(ini);
    ASSERT_EQ(LoadSettings(manager), 5);

    // The manager's Delete of entry 2.
    auto* deleted = static_cast<AppData*>(AppList->At(1));
    AppList->RemoveAt(1);
    FreeAppData(deleted);
    SaveSettings(manager);

    EXPECT_EQ(sectionLines("Applications"),
        joined({entryLines(1, "prog1", "/dir1", "Title 1", 1, -1, "/icons/1", -1),
            entryLines(2, "prog3", "/dir3", "Title 3", 3, -3, "/icons/3", 1),
            entryLines(3, "prog4", "/dir4", "Title 4", 4, -4, "/icons/4", 2),
            entryLines(4, "prog6", "/dir6", "Title 6", 6, -6, "/icons/6", 4)}));
}

TEST_F(SettingsSave, ValuesLongerThanTheirFieldsAreWrittenBackWhole)
{
    // Several times what a field holds, in letters of several bytes, and an icon file alone.
    std::string longCommandLine = "/opt/";
    // The euro sign takes three bytes in UTF-8, so this adds 6000 bytes and a cut at a fixed byte
    // count could fall inside a letter.
    for (int n = 0; n < 2000; ++n)
        longCommandLine += "\u20ac";
    const std::string longWorkDir = "/" + std::string(PathBufferSize + 10, 'w');
    const std::string longIconFile = "/icons/" + std::string(PathBufferSize, 'i') + ".ico";
    // Each entry has a different overlong field: command line, working directory, icon file. The
    // empty IconFile2 is a present key, so it must come back empty and not as the command line.
    const std::vector<std::string> entries[] = {
        entryLines(1, longCommandLine + " --flag", "/w", "Long line", 1, 2, "/icons/a.ico", 0),
        entryLines(2, "/bin/true", longWorkDir, "Long directory", 3, 4, "", 1),
        entryLines(3, "/bin/false", "", "Long icon file", 5, 6, longIconFile, 2),
    };
    // The file is built from the same lines that are expected back, so anything lost between load
    // and save shows as a difference.
    writeIni("[Applications]\n" + [&] {
        std::string text;
        for (const auto& lines : entries)
            for (const auto& line : lines)
                text += line + "\n";
        return text;
    }());
    ASSERT_EQ(LoadSettings(manager), 3);
    SaveSettings(manager);

    EXPECT_EQ(sectionLines("Applications"), joined({entries[0], entries[1], entries[2]}));
}

TEST_F(SettingsSave, ASavedListLoadsBackAsItWas)
{
    // This makes 127 characters. The positions beside it are the two ends of the 16-bit range.
    const std::string longCommandLine = "/opt/" + std::string(122, 'p');
    append(longCommandLine.c_str(), "", "Twenty-three characters", -32768, 32767, "", -1);
    append("x", "/work dir with blanks", "", 0, -1, "/icons/a b.ico", 0);
    SaveSettings(manager);
    // Copies are kept because freeRecords releases the records themselves, and references into the
    // list would dangle.
    const std::vector<AppData> saved{entry(0), entry(1)};
    freeRecords();

    ASSERT_EQ(LoadSettings(manager), 2);
    for (LONG slot = 0; slot < 2; ++slot) {
        const AppData& loaded = entry(slot);
        const AppData& original = saved[static_cast<std::size_t>(slot)];
        EXPECT_STREQ(loaded.CommandLine.c_str(), original.CommandLine.c_str()) << slot;
        EXPECT_STREQ(loaded.WorkDir.c_str(), original.WorkDir.c_str()) << slot;
        EXPECT_STREQ(loaded.Title, original.Title) << slot;
        EXPECT_EQ(loaded.ButtonX, original.ButtonX) << slot;
        EXPECT_EQ(loaded.ButtonY, original.ButtonY) << slot;
        EXPECT_STREQ(loaded.IconFile.c_str(), original.IconFile.c_str()) << slot;
        EXPECT_EQ(loaded.IconIndex, original.IconIndex) << slot;
    }
}

TEST_F(SettingsSave, PositionsAreTheSavedPlacesWhereverTheButtonsStand)
{
    host.makesButtons = true;
    writeIni("[Applications]\nApp1=first\nButtonX1=100\nButtonY1=50\nApp2=second\nButtonX2=200\nButtonY2=60\n"
             "App3=third\nButtonX3=300\nButtonY3=70\n");
    ASSERT_EQ(LoadSettings(manager), 3);
    ASSERT_NE(entry(0).Button, nullptr);
    ASSERT_NE(entry(1).Button, nullptr);
    // A button the window manager or a change of monitors moved, one the user dropped at
    // x = -5 (a drop saves its place in the record), and a record whose button could not be made.
    RECT rect;
    GetWindowRect(entry(0).Button->GetHandle(), &rect);
    MoveWindow(entry(0).Button->GetHandle(), 140, 27, rect.right - rect.left, rect.bottom - rect.top, TRUE);
    static_cast<AppData*>(AppList->At(1))->ButtonX = -5;
    auto& withoutButton = *static_cast<AppData*>(AppList->At(2));
    delete withoutButton.Button;
    withoutButton.Button = nullptr;

    SaveSettings(manager);

    const auto lines = sectionLines("Applications");
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[3], "ButtonX1=100");
    EXPECT_EQ(lines[4], "ButtonY1=50");
    EXPECT_EQ(lines[10], "ButtonX2=-5");
    EXPECT_EQ(lines[11], "ButtonY2=60");
    EXPECT_EQ(lines[17], "ButtonX3=300");
    EXPECT_EQ(lines[18], "ButtonY3=70");
}

// The one box of a failed save, naming the reason.
std::string failedSaveText(const std::string& reason)
{
    return "Could Not Save The Configuration:\n" + reason + ".\nkelvane.ini Was Left As It Was.";
}

TEST_F(SettingsSave, ARefusedSaveTellsTheUserOnceAndKeepsTheOldFile)
{
    const std::string oldFile = "[Applications]\nApp1=a\nApp2=b\nApp3=c\n";
    writeIni(oldFile);
    ASSERT_EQ(LoadSettings(manager), 3);

    // The Windows directory becomes a regular file, in which nothing can be written.
    const auto aside = root.path() / "windows-aside";
    std::filesystem::rename(windowsDirectory(), aside);
    WriteTextFile(windowsDirectory(), "not a directory");
    SaveSettings(manager);
    platform::FlushProfileWrites();
    std::filesystem::remove(windowsDirectory());
    std::filesystem::rename(aside, windowsDirectory());

    // The file is gone from where it was read, so the save asks first; Yes finds no place to write.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].style, MB_YESNO);
    ExpectBox(boxes[1], manager, failedSaveText("Not a directory"));
    EXPECT_EQ(SettingsChanged, 1);
    EXPECT_EQ(ReadTextFile(iniPath()), oldFile);
}

// A file whose owner may not write it stays as it is, whoever runs the launcher (root too).
TEST_F(SettingsSave, AReadOnlyFileIsNotReplaced)
{
    const std::string oldFile = "[Applications]\nApp1=a\n";
    writeIni(oldFile);
    ASSERT_EQ(LoadSettings(manager), 1);
    namespace fs = std::filesystem;
    fs::permissions(iniPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    SettingsChanged = 1;
    SaveSettings(manager);
    platform::FlushProfileWrites();

    ASSERT_EQ(boxes.size(), 1u);
    ExpectBox(boxes[0], manager, failedSaveText("Permission denied"));
    EXPECT_EQ(SettingsChanged, 1);
    EXPECT_EQ(ReadTextFile(iniPath()), oldFile);
    EXPECT_EQ(fs::status(iniPath()).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(SettingsSave, AFullDiskDropsTheWholeSaveWithOneBox)
{
    // Files may grow to 4 KB only, as on a nearly full disk: the first entries fit, the long
    // ones after them do not. Run in a child, which the limit and its signal stay with.
    const std::string oldFile = "[Applications]\nApp1=old\n[Other]\nKept=1\n";
    writeIni(oldFile);
    // 97 characters. With their keys and line ends, the forty App lines alone come to more than
    // 4096 bytes.
    const std::string program = "/usr/bin/program " + std::string(80, 'p');
    for (std::int16_t entry = 0; entry < 40; ++entry)
        append(program.c_str(), "", "Program", entry, entry, "", 0);
    SettingsChanged = 1;
    // The child works on its own copy of the list and of the recorded boxes, so its results can
    // come back only through the exit status.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default the signal would end the process. When it is ignored, the write past the
        // limit fails with "File too large" and SaveSettings can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        SaveSettings(manager);
        const bool told = boxes.size() == 1 && boxes[0].text == failedSaveText("File too large");
        ::_exit(told && SettingsChanged == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Both parts are needed: a child ended by a signal has no exit status to trust.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadTextFile(iniPath()), oldFile);
}

TEST_F(SettingsSave, AValueThatCannotBeStoredDropsTheWholeSave)
{
    // A line break cannot stand in a value, so the App write of the second entry is refused.
    const std::string oldFile = "[Applications]\nApp1=old\n";
    writeIni(oldFile);
    // A good entry comes before the bad one and another after it, so an entry-by-entry save would
    // leave "first" in the file. The old text must remain instead.
    append("first", "", "One", 1, 1, "first", 0);
    append("second\nline", "", "Two", 2, 2, "second", 0);
    append("third", "", "Three", 3, 3, "third", 0);

    SaveSettings(manager);
    platform::FlushProfileWrites();

    ASSERT_EQ(boxes.size(), 1u);
    // Here the reason is the launcher's own wording and not a system error, because the text is
    // refused and not the disk.
    ExpectBox(boxes[0], manager, failedSaveText("An Entry Holds Text That Cannot Be Stored"));
    EXPECT_EQ(SettingsChanged, 1);
    EXPECT_EQ(ReadTextFile(iniPath()), oldFile);
}

} // namespace
} // namespace settings_test
