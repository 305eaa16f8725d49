// The DropFiles key: DropFiles<n>=1 after IconIndex<n> for an entry that accepts dropped files,
// no key for one that does not; only the value 1 accepts; a file without the key, or with it,
// loads and saves byte for byte as it was.
#include <string>

#include <gtest/gtest.h>

#include "launcher/applist/settings.h"
#include "tests/launcher/applist/settings_fixture.h"

namespace settings_test {
namespace {

using SettingsDropFiles = SettingsTest;

// Builds the seven lines of one numbered entry in the order SaveSettings writes them, with an
// optional DropFiles line at the end. The tests put such entries into the ini file, load them into
// AppList and look at the DropFiles member, or save them again and compare the file. The order
// matters for that last comparison, which is made on the whole text.
std::string entryText(int n, const std::string& dropFilesLine)
{
    const std::string number = std::to_string(n);
    return "App" + number + "=/bin/prog" + number + " -x\nWorkDir" + number + "=/tmp\nTitle" + number + "=Prog "
        + number + "\nButtonX" + number + "=10\nButtonY" + number + "=20\nIconFile" + number + "=/icons/" + number
        + ".ico\nIconIndex" + number + "=0\n" + dropFilesLine;
}

TEST_F(SettingsDropFiles, OnlyTheValueOneAcceptsFiles)
{
    struct Case {
        const char* line;
        bool accepts;
    };
    const Case cases[] = {
        {"DropFiles1=1\n", true}, {"dropfiles1=1\n", true}, {"", false}, {"DropFiles1=0\n", false},
        {"DropFiles1=\n", false}, {"DropFiles1=yes\n", false}, {"DropFiles1=2\n", false}, {"DropFiles1=01\n", false},
        {"DropFiles1=1x\n", false}, {"DropFiles2=1\n", false}, // another entry's key
    };
    for (const auto& [line, accepts] : cases) {
        writeIni("[Applications]\n" + entryText(1, line));
        // The entry must load whatever its DropFiles line says; a bad value only means that files
        // are not accepted.
        ASSERT_EQ(LoadSettings(manager), 1) << line;
        EXPECT_EQ(entry(0).DropFiles, accepts) << line;
        // Empties AppList, so that entry(0) in the next round is the record of that round.
        freeRecords();
    }
}

TEST_F(SettingsDropFiles, IsWrittenAfterIconIndexOnlyForAnEntryThatAcceptsFiles)
{
    append("/bin/first", "", "First", 1, 2, "/i/1", 0);
    append("/bin/second", "", "Second", 3, 4, "/i/2", -1).DropFiles = true;
    SaveSettings(manager);

    const std::vector<std::string> lines = sectionLines("Applications");
    // The first entry takes seven lines, 0 to 6, and the second eight, 7 to 14, because only the
    // second has the extra key.
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[6], "IconIndex1=0");
    EXPECT_EQ(lines[7], "App2=/bin/second");
    EXPECT_EQ(lines[13], "IconIndex2=-1");
    EXPECT_EQ(lines[14], "DropFiles2=1");
}

std::string withCrLf(const std::string& text)
{
    // "a\nb" becomes "a\r\nb". The input must have plain \n endings, as a \r already there would
    // be doubled.
    std::string converted;
    for (const char character : text)
        converted += character == '\n' ? std::string("\r\n") : std::string(1, character);
    return converted;
}

TEST_F(SettingsDropFiles, AFileLoadsAndSavesByteForByteWithOrWithoutTheKey)
{
    // The second file has the key on entries 1 and 3 but not on 2, so a value carried over from
    // one record to the next would show. The third has CR LF endings and a foreign section with a
    // blank line, all of which must survive.
    for (const std::string& file : {"[Applications]\n" + entryText(1, "") + entryText(2, ""),
             "[Applications]\n" + entryText(1, "DropFiles1=1\n") + entryText(2, "") + entryText(3, "DropFiles3=1\n"),
             withCrLf("[Other]\nKey=kept\n\n[Applications]\n" + entryText(1, "DropFiles1=1\n"))}) {
        writeIni(file);
        ASSERT_GT(LoadSettings(manager), 0);
        SaveSettings(manager);
        // Saved values may still be pending, and the file is compared only after they are written.
        platform::FlushProfileWrites();
        EXPECT_EQ(ReadTextFile(iniPath()), file);
        freeRecords();
    }
}

} // namespace
} // namespace settings_test
