// LoadSettings: one record per stored entry, in file order, each listed in the program box and
// given its button before the next is read; defaults for missing keys; the entries numbered
// App<n>, in increasing n whatever the gaps and the order of the lines; and the two
// out-of-memory messages.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/applist/settings.h"
#include "platform/kernel/global_memory.h"
#include "tests/launcher/applist/settings_fixture.h"

namespace settings_test {
namespace {

using SettingsLoad = SettingsTest;

TEST_F(SettingsLoad, FillsEachRecordAndAsksForItsButtonInFileOrder)
{
    // The App1 of another section stands first, so a search that ignored section headers would
    // pick it up.
    writeIni("[Other]\nApp1=not this section\n"
             "[Applications]\n"
             "App1=C:\\WINDOWS\\NOTEPAD.EXE README.TXT\nTitle1=Notepad\nWorkDir1=C:\\WINDOWS\n"
             "ButtonX1=-5\nButtonY1=-20\nIconFile1=C:\\WINDOWS\\NOTEPAD.EXE\nIconIndex1=-1\n"
             "App2=/usr/bin/gedit --new-window\nTitle2=Editor\nWorkDir2=\n"
             "ButtonX2=300\nButtonY2=40\nIconFile2=/usr/share/pixmaps/gedit.png\nIconIndex2=2\n");

    EXPECT_EQ(LoadSettings(manager), 2);

    ASSERT_EQ(AppList->Count(), 2);
    const AppData& first = entry(0);
    EXPECT_STREQ(first.CommandLine.c_str(), "C:\\WINDOWS\\NOTEPAD.EXE README.TXT");
    EXPECT_STREQ(first.Title, "Notepad");
    EXPECT_STREQ(first.WorkDir.c_str(), "C:\\WINDOWS");
    EXPECT_EQ(first.ButtonX, -5);
    EXPECT_EQ(first.ButtonY, -20);
    EXPECT_STREQ(first.IconFile.c_str(), "C:\\WINDOWS\\NOTEPAD.EXE");
    EXPECT_EQ(first.IconIndex, -1);
    const AppData& second = entry(1);
    EXPECT_STREQ(second.CommandLine.c_str(), "/usr/bin/gedit --new-window");
    EXPECT_STREQ(second.Title, "Editor");
    // WorkDir2 is present with no value, which loads as empty text.
    EXPECT_STREQ(second.WorkDir.c_str(), "");
    EXPECT_EQ(second.ButtonX, 300);
    EXPECT_EQ(second.ButtonY, 40);
    EXPECT_STREQ(second.IconFile.c_str(), "/usr/share/pixmaps/gedit.png");
    EXPECT_EQ(second.IconIndex, 2);

    EXPECT_EQ(listedPrograms, (std::vector<std::string>{first.CommandLine.c_str(), second.CommandLine.c_str()}));
    // Each request comes after its record entered the list and the program box, with the
    // position sign-extended.
    ASSERT_EQ(host.requests.size(), 2u);
    EXPECT_EQ(host.requests[0].x, -5);
    EXPECT_EQ(host.requests[0].y, -20);
    EXPECT_EQ(host.requests[0].record, &first);
    EXPECT_TRUE(host.requests[0].recordIsLastOfList);
    EXPECT_EQ(host.requests[0].programsListed, 1u);
    EXPECT_EQ(host.requests[1].x, 300);
    EXPECT_EQ(host.requests[1].y, 40);
    EXPECT_EQ(host.requests[1].record, &second);
    EXPECT_TRUE(host.requests[1].recordIsLastOfList);
    EXPECT_EQ(host.requests[1].programsListed, 2u);
    // After a complete load CurrentApp stays on the last record; the two out-of-memory tests below
    // expect null instead.
    EXPECT_EQ(CurrentApp, &second);
    EXPECT_TRUE(boxes.empty());
}

struct EndCase {
    const char* name;
    const char* ini; // null: no file at all
    // Command lines expected in list order; their number is also the expected return value and
    // count of button requests.
    std::vector<std::string> loaded;
};

// TEST_P needs a fixture that carries the parameter, so the common fixture is combined with
// WithParamInterface here.
class SettingsLoadEnd : public SettingsTest, public testing::WithParamInterface<EndCase> {};

TEST_P(SettingsLoadEnd, LoadsEveryNumberedAppKeyInIncreasingNumber)
{
    if (GetParam().ini)
        writeIni(GetParam().ini);

    EXPECT_EQ(LoadSettings(manager), static_cast<int>(GetParam().loaded.size()));

    std::vector<std::string> commandLines;
    // The list, the program box and the requests are checked separately, so an entry that reached
    // only some of them fails the case.
    for (LONG slot = 0; slot < AppList->Count(); ++slot)
        commandLines.emplace_back(entry(slot).CommandLine.view());
    EXPECT_EQ(commandLines, GetParam().loaded);
    EXPECT_EQ(listedPrograms, GetParam().loaded);
    EXPECT_EQ(host.requests.size(), GetParam().loaded.size());
    EXPECT_TRUE(boxes.empty());
}

// Gap shows that a hole does not end the load: App5 follows App3. OutOfOrder shows that numbers
// are compared as numbers, as text order would put App10 before App2. An empty command line still
// makes a record. In the last case the second App1 line loses although its case differs, and App2,
// whose whole value is the missing mark, makes no record.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsLoadEnd,
    testing::Values(EndCase{"NoFile", nullptr, {}}, EndCase{"NoSection", "[Other]\nApp1=elsewhere\n", {}},
        EndCase{"NoFirstEntry", "[Applications]\nApp2=b\nApp3=c\n", {"b", "c"}},
        EndCase{"Gap", "[Applications]\nApp1=a\nApp2=b\nApp3=c\nApp5=e\n", {"a", "b", "c", "e"}},
        EndCase{"EmptyCommandLine", "[Applications]\nApp1=a\nApp2=\nApp3=c\n", {"a", "", "c"}},
        EndCase{"Plus", "[Applications]\nApp1=a\nApp2=+\nApp3=c\n", {"a", "+", "c"}},
        EndCase{"PlusFirst", "[Applications]\nApp1=a\nApp2=+b\nApp3=c\n", {"a", "+b", "c"}},
        EndCase{"NamesInOtherCase", "[APPLICATIONS]\napp1=a\nAPP2=b\n", {"a", "b"}},
        EndCase{"OutOfOrder", "[Applications]\nApp10=j\nApp2=b\nApp1=a\n", {"a", "b", "j"}},
        // Only a positive number without sign or leading zero numbers an entry.
        EndCase{"NotEntryNumbers",
            "[Applications]\nApp0=zero\nApp-1=minus\nApp+2=plus\nApp01=zero one\nAppx=x\nApp=none\n"
            "App1x=suffix\nApp99999999999=too large\nApp 3=blank\nApp3=c\n",
            {"c"}},
        EndCase{"FirstLineOfAKeyWins", "[Applications]\nApp1=a\nAPP1=again\nApp2=|+_)~~\nApp3=c\n", {"a", "c"}}),
    [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

TEST_F(SettingsLoad, KeysOfAnEntryAreFoundWhereverTheyStandAndOnlyTheFirstOfEachCounts)
{
    // The App lines stand in the order 3, 1, 2 and their other keys are scattered among them. The
    // later title2 and buttonx3 differ from the first ones only in case, so they count as repeats
    // and lose: the title stays Second and the position 30, not 99.
    writeIni("[Applications]\nTitle2=Second\nApp3=c\nApp1=a\nButtonX3=30\nApp2=b\nTitle1=First\n"
             "title2=again\nButtonX1=5\nWorkDir3=/w\nbuttonx3=99\n");

    ASSERT_EQ(LoadSettings(manager), 3);
    EXPECT_STREQ(entry(0).Title, "First");
    EXPECT_EQ(entry(0).ButtonX, 5);
    EXPECT_STREQ(entry(1).Title, "Second");
    // Entry 2 has no ButtonX line, so it gets the default 10 and not a value from a neighbouring
    // entry.
    EXPECT_EQ(entry(1).ButtonX, 10);
    EXPECT_STREQ(entry(2).Title, "Unknown");
    EXPECT_EQ(entry(2).ButtonX, 30);
    EXPECT_STREQ(entry(2).WorkDir.c_str(), "/w");
}

TEST_F(SettingsLoad, MissingKeysAndTheMissingMarkTakeTheDefaults)
{
    // Entry 1 lacks its keys, entry 2 holds the mark in them, and entry 3 holds empty values,
    // which count as present. In entry 5 the mark is followed by another character, which makes it
    // ordinary text.
    writeIni("[Applications]\n"
             "App1=C:\\APPS\\WP.EXE /n letter.doc\n"
             "App2=second\nTitle2=|+_)~~\nWorkDir2=|+_)~~\nIconFile2=|+_)~~\n"
             "App3=third\nTitle3=\nWorkDir3=\nIconFile3=\n"
             "App4=fourth with parameters\nTitle4=Kept\n"
             "App5=fifth\nTitle5=|+_)~~x\n");

    ASSERT_EQ(LoadSettings(manager), 5);

    struct Expected {
        const char* title;
        const char* workDir;
        const char* iconFile;
    };
    // One row per slot. A missing icon file becomes the whole command line, parameters included,
    // as rows 1 and 4 show; row 3 stays empty throughout because its keys exist.
    const Expected expected[] = {
        {"Unknown", "", "C:\\APPS\\WP.EXE /n letter.doc"},
        {"Unknown", "", "second"},
        {"", "", ""},
        {"Kept", "", "fourth with parameters"},
        {"|+_)~~x", "", "fifth"},
    };
    // No entry has position or icon index keys, so all five take 10, 10 and 0, and the button
    // requests must carry the same default position.
    for (LONG slot = 0; slot < 5; ++slot) {
        const AppData& record = entry(slot);
        EXPECT_STREQ(record.Title, expected[slot].title) << slot;
        EXPECT_STREQ(record.WorkDir.c_str(), expected[slot].workDir) << slot;
        EXPECT_STREQ(record.IconFile.c_str(), expected[slot].iconFile) << slot;
        EXPECT_EQ(record.ButtonX, 10) << slot;
        EXPECT_EQ(record.ButtonY, 10) << slot;
        EXPECT_EQ(record.IconIndex, 0) << slot;
        EXPECT_EQ(host.requests[static_cast<std::size_t>(slot)].x, 10) << slot;
        EXPECT_EQ(host.requests[static_cast<std::size_t>(slot)].y, 10) << slot;
    }
}

TEST_F(SettingsLoad, CutsOverlongValuesToTheirFieldsAndMarksWhatMustNotStart)
{
    // Thirty characters, of which the title field keeps 23; the title of entry 2 is exactly 23
    // long and survives whole.
    const std::string longTitle = "A title of thirty letters long";
    const std::string longCommandLine = "/opt/" + std::string(PathBufferSize, 'c');
    // PathBufferSize counts the terminating null, so the longest text is PathBufferSize - 1: one
    // slash and PathBufferSize - 2 letters. Both limits are tested from each side, since
    // longCommandLine is PathBufferSize + 5 long.
    const std::string fullLine = "/" + std::string(PathBufferSize - 2, 'f');
    writeIni("[Applications]\nApp1=" + longCommandLine + "\nTitle1=" + longTitle
        + "\nWorkDir1=/w\nApp2=b\nTitle2=Exactly twenty-three ch\nApp3=" + fullLine + "\nWorkDir3=" + fullLine
        + "\nApp4=/bin/true\nWorkDir4=/" + std::string(PathBufferSize, 'w') + "\n");

    ASSERT_EQ(LoadSettings(manager), 4);
    EXPECT_TRUE(entry(0).overlong);
    EXPECT_FALSE(entry(1).overlong);
    EXPECT_FALSE(entry(2).overlong) << "exactly as long as a field holds";
    EXPECT_EQ(entry(2).CommandLine.view(), fullLine);
    EXPECT_EQ(entry(2).WorkDir.view(), fullLine);
    // The command line of this entry is short, so the mark can come only from its working
    // directory, two characters too long.
    EXPECT_TRUE(entry(3).overlong) << "a working directory that was cut";

    EXPECT_EQ(entry(0).CommandLine.view(), longCommandLine.substr(0, PathBufferSize - 1));
    // Entry 1 has no IconFile key, so the command line serves as default and ends at the same cut.
    EXPECT_EQ(entry(0).IconFile.view(), longCommandLine.substr(0, PathBufferSize - 1));
    EXPECT_EQ(std::string(entry(0).Title), longTitle.substr(0, 23));
    EXPECT_STREQ(entry(0).WorkDir.c_str(), "/w");
    EXPECT_STREQ(entry(1).Title, "Exactly twenty-three ch");
}

TEST_F(SettingsLoad, ARecordThatCannotBeAllocatedEndsTheLoad)
{
    writeIni("[Applications]\nApp1=a\nApp2=b\nApp3=c\nApp4=d\nApp5=e\n");
    {
        // The fourth record is the allocation that fails. The limit ends with this block, before
        // the checks and the teardown.
        const platform::ScopedGlobalAllocationLimit threeRecords(3);
        EXPECT_EQ(LoadSettings(manager), 3);
    }

    // Records loaded before the failure stay, with their program box lines and button requests;
    // nothing is rolled back.
    EXPECT_EQ(AppList->Count(), 3);
    EXPECT_EQ(listedPrograms, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(host.requests.size(), 3u);
    EXPECT_EQ(CurrentApp, nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    // This text has a capital "To" where the message for a list that cannot grow has "to", so the
    // exact comparison also tells which of the two failures was reported.
    ExpectBox(boxes[0], manager, "Memory Resources Unavailable To Make Icon");
}

TEST_F(SettingsLoad, AListThatCannotGrowEndsTheLoadAndFreesTheRecord)
{
    std::string ini = "[Applications]\n";
    // Twelve entries, so the list is still short of the end of the file when it runs out of slots
    // at the eleventh.
    for (int entry = 1; entry <= 12; ++entry)
        ini += "App" + std::to_string(entry) + "=program" + std::to_string(entry) + "\n";
    writeIni(ini);
    // Taken before the load, so blocks that already exist, whatever they belong to, drop out of
    // the comparison below.
    const auto blocksBefore = platform::LiveGlobalBlockCount();
    {
        // Eleven records fit; growing the list beyond its ten slots does not.
        const platform::ScopedGlobalAllocationLimit elevenRecords(11);
        EXPECT_EQ(LoadSettings(manager), 10);
    }

    EXPECT_EQ(AppList->Count(), 10);
    // Ten blocks for the ten listed records. The eleventh was allocated before the list refused
    // it, so a record left behind would make this 11.
    EXPECT_EQ(platform::LiveGlobalBlockCount(), blocksBefore + 10);
    // The refused record was neither listed nor given a button request, which shows that entering
    // the list comes before both.
    EXPECT_EQ(listedPrograms.size(), 10u);
    EXPECT_EQ(host.requests.size(), 10u);
    EXPECT_EQ(CurrentApp, nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    ExpectBox(boxes[0], manager, "Memory Resources Unavailable to Make Icon");
}

} // namespace
} // namespace settings_test
