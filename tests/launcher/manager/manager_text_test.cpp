// Titles and paths in any script through the manager and kelvane.ini: chosen with Browse, typed,
// added, saved and loaded again byte for byte; a Latin-1 file survives a load and a save.
#include <filesystem>

#include <gtest/gtest.h>

#include "launcher/applist/app_data.h"
#include "launcher/applist/array.h"
#include "launcher/buttons/button_record_lookup.h"
#include "launcher/manager/manager_ids.h"
#include "launcher/shell/program_state.h"
#include "platform/base/text_limits.h"
#include "platform/base/values/window_commands.h"
#include "platform/user/focus.h"
#include "tests/launcher/manager/launcher_session.h"
#include "tests/support/queued_keys.h"

namespace {

// directory and program are joined with '/' below the session's directory; script only labels
// failures.
struct Sample {
    const char* script;
    std::string directory;
    std::string program;
    std::string title;
};

// A hex escape in C++ swallows as many hex digits as follow it, so the closing "e" of the Latin
// title stands in a literal of its own; joined on, \xA9 and e would read as one escape, \xA9e.
const Sample samples[] = {
    {"Latin", "Caf\xC3\xA9", "cr\xC3\xA8me.exe",
        "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
        "e"},
    {"Greek", "\xCE\xA0\xCF\x81\xCE\xBF\xCE\xB3\xCF\x81\xCE\xAC\xCE\xBC\xCE\xBC\xCE\xB1\xCF\x84\xCE\xB1",
        "\xCE\xA9mega.exe", "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1"},
    {"Cyrillic", "\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC\xD1\x8B",
        "\xD0\xBA\xD0\xB0\xD0\xBB\xD1\x8C\xD0\xBA.exe",
        "\xD0\x9A\xD0\xB0\xD0\xBB\xD1\x8C\xD0\xBA\xD1\x83\xD0\xBB\xD1\x8F\xD1\x82\xD0\xBE\xD1\x80"},
    {"CJK", "\xE3\x83\x97\xE3\x83\xAD\xE3\x82\xB0\xE3\x83\xA9\xE3\x83\xA0", "\xE6\x97\xA5\xE6\x9C\xAC.exe",
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE9\x9B\xBB\xE5\x8D\x93"},
    {"emoji", "\xF0\x9F\x9A\x80Tools", "\xF0\x9F\x98\x80.exe", "\xF0\x9F\x9A\x80 Launch \xF0\x9F\x98\x80"},
};

// The value of key in the text of an INI file; empty when it is not there.
std::string ValueIn(const std::string& file, const std::string& key)
{
    // The newline before the key and the '=' after it make the match exact: App1 does not find
    // App10, nor the tail of a longer key.
    const auto at = file.find("\n" + key + "=");
    if (at == std::string::npos)
        return {};
    // Skips the newline, the key and the '='; for App1 found at 20 the value starts at 26. On a
    // last line without a newline the count becomes huge, and substr stops at the end of the text.
    const auto start = at + key.size() + 2;
    return file.substr(start, file.find('\n', start) - start);
}

class ManagerText : public testing::Test {
protected:
    test::LauncherSession session;
};

TEST_F(ManagerText, ProgramsAndTitlesInEveryScriptRoundTripThroughTheManagerAndTheFile)
{
    session.start();
    std::vector<std::string> paths;
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.script);
        std::filesystem::create_directories(session.directory().path() / sample.directory);
        const std::string path = session.copyFixture("icons32.exe", sample.directory + "/" + sample.program);
        paths.push_back(path);
        session.openFileAnswer = path;
        session.press(IDC_BROWSE);
        EXPECT_EQ(session.text(IDC_PROGRAM), path);
        EXPECT_EQ(session.text(IDC_WORKDIR), session.path(sample.directory) + "/");
        EXPECT_EQ(session.text(IDC_ICONFILE), path);
        session.type(IDC_TITLE, sample.title);
        session.press(IDC_ADD);
        EXPECT_EQ(session.messageTexts(), std::vector<std::string>{});
    }
    ASSERT_EQ(AppList->Count(), static_cast<LONG>(std::size(samples)));
    session.systemCommand(CM_SAVESETTINGS);
    const std::string saved = session.readFile("kelvane.ini");
    for (std::size_t i = 0; i < std::size(samples); ++i) {
        // Keys in the file count from 1 and the list from 0, so samples[0] is saved as App1,
        // Title1, WorkDir1 and IconFile1.
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(ValueIn(saved, "App" + n), paths[i]) << samples[i].script;
        EXPECT_EQ(ValueIn(saved, "Title" + n), samples[i].title) << samples[i].script;
        EXPECT_EQ(ValueIn(saved, "WorkDir" + n), session.path(samples[i].directory) + "/") << samples[i].script;
        EXPECT_EQ(ValueIn(saved, "IconFile" + n), paths[i]) << samples[i].script;
    }

    // Loaded again, each entry shows as saved, and Modify without an edit writes it back unchanged.
    session.application.reset();
    session.start();
    session.systemCommand(SC_RESTORE);
    for (std::size_t i = 0; i < std::size(samples); ++i) {
        SCOPED_TRACE(samples[i].script);
        session.selectProgram(static_cast<int>(i));
        EXPECT_EQ(session.text(IDC_PROGRAM), paths[i]);
        EXPECT_EQ(session.text(IDC_TITLE), samples[i].title);
        session.press(IDC_MODIFY);
        EXPECT_STREQ(AppListRecord(static_cast<LONG>(i))->Title, samples[i].title.c_str());
    }
    session.systemCommand(CM_SAVESETTINGS);
    EXPECT_EQ(session.readFile("kelvane.ini"), saved);
}

TEST_F(ManagerText, ATwentyTwoCharacterTitleWiderThanItsFieldIsTypedAndSavedWhole)
{
    const std::string program = session.copyFixture("icons32.exe", "prog.exe");
    session.start();
    session.type(IDC_PROGRAM, program);
    // Full-width ideographs, three bytes each, and wide letters: together wider than the field
    // shows at once. The field scrolls, so the count of characters alone limits the typing.
    const std::string title = "春夏秋冬東西南北上下左右WWWWWWWWWWW";
    // The keys go to the window that has the focus, so the field takes it before the queue is
    // pumped, and the title arrives key by key as from a user.
    SetFocus(session.item(IDC_TITLE));
    test::QueueTyping(title);
    test::PumpMessages();
    // The title has 12 ideographs and 11 letters, 23 characters. The first 22 are kept: 12 of
    // three bytes and 10 of one, 46 bytes together.
    const std::string typed = title.substr(0, 12 * 3 + 10);
    EXPECT_EQ(session.text(IDC_TITLE), typed) << "the 23rd character is refused";
    session.press(IDC_ADD);
    EXPECT_STREQ(AppListRecord(0)->Title, typed.c_str());
    session.systemCommand(CM_SAVESETTINGS);
    EXPECT_EQ(ValueIn(session.readFile("kelvane.ini"), "Title1"), typed);
}

TEST_F(ManagerText, ThePathFieldsTakeTheBytesOfAPathNotItsCharacters)
{
    session.start();
    // Two bytes below the limit, the first two-byte letter just fills the field and the second is
    // refused whole. Were characters counted, both would fit, as they add just two to the count.
    const std::string start(platform::MaxPathLength - 2, 'p');
    for (const int id : {IDC_PROGRAM, IDC_WORKDIR}) {
        session.type(id, start);
        SetFocus(session.item(id));
        test::QueueTyping("\xD0\xB6\xD0\xB6"); // жж: the second would take the field to 1,025 bytes
        test::PumpMessages();
        EXPECT_EQ(session.text(id), start + "\xD0\xB6") << "field " << id;
    }
}

TEST_F(ManagerText, ATitleTooLongInTheFileIsCutToTwentyThreeWholeCharacters)
{
    std::string emoji, greek;
    for (int i = 0; i < 30; ++i) {
        emoji += "\xF0\x9F\x98\x80";
        greek += "\xCE\xA9";
    }
    session.writeFile("kelvane.ini",
        "[Applications]\nApp1=a\nTitle1=" + greek + "\nApp2=b\nTitle2=" + emoji + "\nApp3=c\nTitle3=Caf\xC3\xA9 "
            + greek + "\n");
    session.start();
    EXPECT_EQ(std::string(AppListRecord(0)->Title), greek.substr(0, 23 * 2));
    // For four-byte characters the room in bytes runs out before the count of 23: 22 emoji take 88
    // bytes and one more would need 92. The cut falls between characters, leaving no broken
    // sequence.
    EXPECT_EQ(std::string(AppListRecord(1)->Title), emoji.substr(0, 22 * 4)) << "as many as the field holds";
    // "Café " uses 5 of the 23 characters, in 6 bytes, which leaves room for 18 Greek letters.
    EXPECT_EQ(std::string(AppListRecord(2)->Title), "Caf\xC3\xA9 " + greek.substr(0, 18 * 2));
}

TEST_F(ManagerText, ALatinOneFileSurvivesALoadAndASaveUnchanged)
{
    // Written by an older program: a directory, a program and a title in Latin-1 bytes.
    const std::string directory = session.path("Caf\xE9");
    // A lone E9 byte is not valid UTF-8, yet names on disk are plain bytes on Linux, so the
    // directory and program can really exist under it.
    std::filesystem::create_directories(directory);
    const std::string program = session.copyFixture("icons32.exe", "Caf\xE9/cr\xE8me.exe");
    // The keys stand in the order and form in which the launcher saves them, because the final
    // check compares the whole file. The foreign [Other] section has to come through as well.
    const std::string file = "[Other]\nNote=d\xE9j\xE0 vu\n\n[Applications]\nApp1=" + program
        + " --r\xE9gion=\xC9"
          "cosse\nWorkDir1="
        + directory
        + "/\nTitle1=Cr\xE8me br\xFBl\xE9"
          "e\nButtonX1=10\nButtonY1=10\nIconFile1="
        + program + "\nIconIndex1=0\n";
    session.writeFile("kelvane.ini", file);
    session.start();
    session.systemCommand(SC_RESTORE);
    session.selectProgram(0);
    EXPECT_EQ(session.text(IDC_TITLE),
        "Cr\xE8me br\xFBl\xE9"
        "e");
    // Modify writes the fields back to the record, so the Latin-1 bytes have now passed through
    // the dialog's controls and not just through load and save.
    session.press(IDC_MODIFY);
    EXPECT_EQ(AppListRecord(0)->CommandLine.view(),
        program
            + " --r\xE9gion=\xC9"
              "cosse");
    session.systemCommand(CM_SAVESETTINGS);
    EXPECT_EQ(session.readFile("kelvane.ini"), file);
}

} // namespace
