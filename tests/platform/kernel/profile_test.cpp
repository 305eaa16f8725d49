/*
 * Drives the private-profile calls and platform::ProfileSection against real files in a scratch
 * directory that WINDIR points to. A test typically puts a file there behind the profile code's
 * back, reads or writes through the calls, and compares the resulting bytes on disk. A write is
 * visible to reads at once but stays pending, so the disk is compared after FlushProfileWrites,
 * after a section's finish() or after the writing process has exited. The flush also ends a run of
 * calls, which is why many tests flush right after planting a new file. Exits, dead writers and
 * refusing disks are played in forked children, so that their state cannot touch the test process.
 */
#include "platform/kernel/profile.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/kernel/profile_section.h"
#include "tests/platform/kernel/scratch_directory.h"

namespace {

class ProfileTest : public testing::Test {
protected:
    // The destructor's body runs before the members are destroyed, so writes still pending go out
    // while WINDIR and the scratch directory are in place. Without it they could be carried into
    // the next test, which has another directory.
    ~ProfileTest() override { platform::FlushProfileWrites(); }

    // The path is only named here. Nothing creates the directory until a test or a profile write
    // does, and some tests depend on finding it absent.
    std::filesystem::path windowsDirectory() const { return root.path() / "windows"; }
    std::filesystem::path iniPath() const { return windowsDirectory() / "kelvane.ini"; }
    // Writes straight to disk, past the profile calls, as another program would. The directory
    // must come first, since the fixture does not make it.
    void writeIni(const std::string& text) const
    {
        std::filesystem::create_directories(windowsDirectory());
        WriteTextFile(iniPath(), text);
    }

    // Reads into a buffer filled with '#', so the NUL that ends the text must have come from the
    // call, and checks that the returned length is the number of characters before it. The size
    // must be at least 1, because the length is taken by looking for that NUL; a size of 0 is
    // tested by calling the function directly.
    static std::string read(const char* section, const char* key, const char* fallback = "<default>", int size = 128)
    {
        std::vector<char> buffer(static_cast<std::size_t>(size), '#');
        const int length = GetPrivateProfileString(section, key, fallback, buffer.data(), size, "kelvane.ini");
        EXPECT_EQ(length, static_cast<int>(std::char_traits<char>::length(buffer.data())));
        return buffer.data();
    }
    // A null value deletes the key, and a null key deletes the whole section. A true result means
    // the write was accepted, not that it has reached the disk.
    static bool write(const char* section, const char* key, const char* value)
    {
        return WritePrivateProfileString(section, key, value, "kelvane.ini") == TRUE;
    }

    // The order of these two members matters: windir's initializer uses root.path(), so root has
    // to be constructed first. On destruction the override goes before the directory it names.
    ScratchDirectory root;
    EnvironmentOverride windir{"WINDIR", (root.path() / "windows").string()};
};

// Packs the awkward cases into one text: an entry before any header, blanks around a key and its
// value, an empty value, a commented key, a value holding '=', a key given twice, a header with
// inner blanks, and a second section whose name differs only in case.
const std::string sampleIni = "; settings of the launcher\n"
                              "Loose=before any section\n"
                              "[Applications]\n"
                              "App1=C:\\WINDOWS\\NOTEPAD.EXE README.TXT\n"
                              "  Title1  =  Notepad  \n"
                              "WorkDir1=\n"
                              ";App2=commented out\n"
                              "Equation=a=b\n"
                              "App1=second of the same key\n"
                              "\n"
                              "[ Other ]\n"
                              "Key=other value\n"
                              "[applications]\n"
                              "App3=second of the same section\n";

TEST_F(ProfileTest, ReadsValuesAsTheFileHoldsThem)
{
    writeIni(sampleIni);
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    // Section and key match in either case and without their outer blanks, and the first of two
    // equal keys wins. Equation splits at its first '=', giving "a=b". WorkDir1 is present but
    // empty, so it reads as "" and not as the default. App3 stands only in the second
    // [applications], and a lookup stops at the first.
    const Case cases[] = {
        {"Applications", "App1", "C:\\WINDOWS\\NOTEPAD.EXE README.TXT"},
        {"APPLICATIONS", "app1", "C:\\WINDOWS\\NOTEPAD.EXE README.TXT"},
        {"Applications", "Title1", "Notepad"},
        {"Applications", " Title1 ", "Notepad"},
        {"Applications", "WorkDir1", ""},
        {"Applications", "App2", "<default>"},
        {"Applications", "Equation", "a=b"},
        {"Applications", "App3", "<default>"},
        {"Applications", "Loose", "<default>"},
        {"Other", "key", "other value"},
        {"Missing", "App1", "<default>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.section, c.key), c.expected) << c.section << "/" << c.key;
}

// The list is a run of names, each ended by a NUL, with one more NUL after the last. The returned
// length leaves out that final NUL.
TEST_F(ProfileTest, ANullKeyListsTheSectionsKeys)
{
    writeIni("[S]\nB=1\n; C=comment\n a =2\nb=again\nnone\n[s]\nD=second section\n");
    struct Case {
        const char* section;
        int size;
        std::string expected; // the buffer up to the list's last NUL
        int length;
    };
    // "B" and "a" with their NULs make 4 characters, and the closing NUL makes 5, so a size of 5
    // just fits. The repeated "b", the comment, the line without '=' and the second [s] add
    // nothing. When the list is cut, the length is the size less two: 4 gives 2 and leaves "B", 2
    // gives 0. A missing section gives an empty list, not the default text.
    const Case cases[] = {
        {"S", 64, std::string("B\0a\0\0", 5), 4},
        {"S", 5, std::string("B\0a\0\0", 5), 4},
        {"S", 4, std::string("B\0\0\0", 4), 2},
        {"S", 2, std::string("\0\0", 2), 0},
        {"Missing", 64, std::string("\0\0", 2), 0},
    };
    for (const auto& c : cases) {
        std::vector<char> buffer(static_cast<std::size_t>(c.size), '#');
        EXPECT_EQ(GetPrivateProfileString(c.section, nullptr, "default", buffer.data(), c.size, "kelvane.ini"),
            c.length)
            << c.section << " " << c.size;
        // The string is built with an explicit length because the expected list has NULs inside
        // it. The '#' filling would show up wherever the call failed to write one of them.
        EXPECT_EQ(std::string(buffer.data(), c.expected.size()), c.expected) << c.section << " " << c.size;
    }
}

TEST_F(ProfileTest, CutsValuesAndDefaultsToTheBuffer)
{
    writeIni("[S]\nLong=0123456789\n");
    // A buffer of 5 holds four characters and the NUL, while 11 is exactly enough for the ten
    // digits. Defaults are cut by the same rule, and a null default reads as an empty string.
    EXPECT_EQ(read("S", "Long", "", 5), "0123");
    EXPECT_EQ(read("S", "Long", "", 11), "0123456789");
    EXPECT_EQ(read("S", "Missing", "abcdefgh", 4), "abc");
    EXPECT_EQ(read("S", "Missing", nullptr), "");
    // With a size of 0 there is no room even for the NUL, so the buffer must stay as it was.
    char untouched[4] = "xyz";
    EXPECT_EQ(GetPrivateProfileString("S", "Long", "", untouched, 0, "kelvane.ini"), 0);
    EXPECT_STREQ(untouched, "xyz");
}

TEST_F(ProfileTest, ReadsAndWritesUtf8AndKeepsOtherBytesAsTheyAre)
{
    // A byte order mark as some editors write it, names and values in UTF-8, and a section an
    // older program wrote in Latin-1.
    const std::string mark = "\xEF\xBB\xBF";
    // The literals are broken before "code" because a hex escape takes in as many hex digits as
    // follow it, and 'c' is one.
    writeIni(mark
        + "[Applications]\nTitle1=\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1\n"
          "[\xC3\x9Cn\xC3\xAF"
          "code]\n\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87=\xE6\x97\xA5\xE6\x9C\xAC\n"
          "[Old]\nNote=d\xE9j\xE0 vu\n");
    EXPECT_EQ(read("Applications", "Title1"), "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1")
        << "the mark is no part of the name";
    EXPECT_EQ(read("\xC3\x9CN\xC3\xAF"
                   "CODE",
                  "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87"),
        "\xE6\x97\xA5\xE6\x9C\xAC")
        << "ASCII letters match without regard to case";
    EXPECT_EQ(read("\xC3\xBCn\xC3\xAF"
                   "code",
                  "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87"),
        "<default>")
        << "\xC3\x9C is not \xC3\xBC";
    // This key differs from the stored one in its first letter alone, D0 9A against D0 BA, the
    // capital and the small form of a Cyrillic letter. Case is ignored for ASCII letters only, so
    // the names do not match.
    EXPECT_EQ(read("\xC3\x9Cn\xC3\xAF"
                   "code",
                  "\xD0\x9A\xD0\xBB\xD1\x8E\xD1\x87"),
        "<default>");
    EXPECT_EQ(read("Old", "Note"), "d\xE9j\xE0 vu");

    // Values too long for the buffer are cut on a character boundary.
    EXPECT_EQ(read("Applications", "Title1", "", 4), "\xCE\xA9");
    // Each letter of the value takes two bytes. A size of 5 leaves room for four bytes, which is
    // two letters; the size of 4 above leaves three, so the half letter is dropped and one
    // remains.
    EXPECT_EQ(read("Applications", "Title1", "", 5), "\xCE\xA9\xCE\xBC");
    // The byte E9 would open a three-byte character in UTF-8, but the 'j' after it does not
    // continue one. It therefore counts as a byte of its own and is not dropped as a cut
    // character.
    EXPECT_EQ(read("Old", "Note", "", 3), "d\xE9");

    ASSERT_TRUE(write("Applications", "Title2", "\xF0\x9F\x9A\x80"));
    platform::FlushProfileWrites();
    // The new key goes after the last entry of its section, ahead of the next header. The byte
    // order mark and the Latin-1 bytes must come through the rewrite unchanged.
    EXPECT_EQ(ReadTextFile(iniPath()),
        mark
            + "[Applications]\nTitle1=\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1\n"
              "Title2=\xF0\x9F\x9A\x80\n[\xC3\x9Cn\xC3\xAF"
              "code]\n\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87=\xE6\x97\xA5\xE6\x9C\xAC\n"
              "[Old]\nNote=d\xE9j\xE0 vu\n")
        << "everything else byte for byte";
}

TEST_F(ProfileTest, ReadsSignedIntegers)
{
    writeIni("[S]\nA=10\nB=-5\nC=+7\nD= 42 \nE=12abc\nF=abc\nG=\nH=-\nI=99999999999\n");
    struct Case {
        const char* key;
        int expected;
    };
    // Blanks and a sign may lead, and the number ends at the first character that is no digit, so
    // "12abc" gives 12. A key that is present but has no digits gives 0; the fallback of -1 is for
    // a missing key. A number too large for an int stops at the greatest one, 2147483647.
    const Case cases[] = {
        {"A", 10},
        {"B", -5},
        {"C", 7},
        {"D", 42},
        {"E", 12},
        {"F", 0},
        {"G", 0},
        {"H", 0},
        {"I", 2147483647},
        {"Missing", -1},
    };
    // The cast to int lets -5 and the fallback -1 be compared as signed numbers.
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("s", c.key, -1, "kelvane.ini")), c.expected) << c.key;
}

// Needs a file system that tells case apart, because both spellings of the name stand side by side
// at the end.
TEST_F(ProfileTest, BareNameMatchesTheWindowsDirectoryWithoutRegardToCase)
{
    std::filesystem::create_directories(windowsDirectory());
    WriteTextFile(windowsDirectory() / "KELVANE.INI", "[S]\nK=upper\n");
    EXPECT_EQ(read("S", "K"), "upper");

    ASSERT_TRUE(write("S", "K", "changed"));
    platform::FlushProfileWrites();
    EXPECT_EQ(ReadTextFile(windowsDirectory() / "KELVANE.INI"), "[S]\nK=changed\n");
    // The write must go into the file that was found under the other spelling. A second file under
    // the asked name would hide the first from later reads.
    EXPECT_FALSE(std::filesystem::exists(iniPath()));

    // Once a file with exactly the asked name exists, it is preferred to one that matches only
    // without regard to case.
    WriteTextFile(iniPath(), "[S]\nK=exact\n");
    EXPECT_EQ(read("S", "K"), "exact");
}

TEST_F(ProfileTest, GetProfileStringReadsWinIni)
{
    std::filesystem::create_directories(windowsDirectory());
    WriteTextFile(windowsDirectory() / "WIN.INI", "[Extensions]\ntxt=notepad.exe ^.txt\n");
    char buffer[128];
    // The value has 17 characters. The file is on disk as WIN.INI, and the key is asked for in the
    // other case.
    EXPECT_EQ(GetProfileString("Extensions", "TXT", "", buffer, sizeof buffer), 17);
    EXPECT_STREQ(buffer, "notepad.exe ^.txt");
}

TEST_F(ProfileTest, WritingMakesTheDirectoryAndTheFile)
{
    ASSERT_FALSE(std::filesystem::exists(windowsDirectory()));
    EXPECT_TRUE(write("Applications", "App1", "prog"));
    // The write is still pending at this point, so the read has to be answered from memory.
    EXPECT_EQ(read("Applications", "App1"), "prog");
    platform::FlushProfileWrites();
    EXPECT_EQ(ReadTextFile(iniPath()), "[Applications]\nApp1=prog\n");
}

TEST_F(ProfileTest, WritesKeepEverythingElseOfTheFile)
{
    writeIni(sampleIni);
    EXPECT_TRUE(write("applications", "TITLE1", "Editor"));
    EXPECT_TRUE(write("Applications", "App2", "new"));
    EXPECT_TRUE(write("Other", "Key", nullptr));
    EXPECT_TRUE(write("Fresh", "Key", "value"));
    platform::FlushProfileWrites();
    // The changed Title1 line keeps its indent, its spelling and the blanks around '=', but the
    // blanks after the old value go with that value. The commented ;App2 does not count as the
    // key, so App2 becomes a new line after the section's last entry and before the blank line. [
    // Other ] keeps its header though its one key is gone, and [Fresh] is set off by a new blank
    // line.
    EXPECT_EQ(ReadTextFile(iniPath()),
        "; settings of the launcher\n"
        "Loose=before any section\n"
        "[Applications]\n"
        "App1=C:\\WINDOWS\\NOTEPAD.EXE README.TXT\n"
        "  Title1  =  Editor\n"
        "WorkDir1=\n"
        ";App2=commented out\n"
        "Equation=a=b\n"
        "App1=second of the same key\n"
        "App2=new\n"
        "\n"
        "[ Other ]\n"
        "[applications]\n"
        "App3=second of the same section\n"
        "\n"
        "[Fresh]\n"
        "Key=value\n");
}

TEST_F(ProfileTest, DeletingASectionDeletesEveryOneOfThatNameAndRewritingPutsItLast)
{
    writeIni(sampleIni);
    EXPECT_TRUE(write("APPLICATIONS", nullptr, nullptr));
    // App3 stood in the second section of the name, written in lower case, so the default here
    // shows that both sections went.
    EXPECT_EQ(read("Applications", "App3"), "<default>");
    EXPECT_EQ(read("Other", "Key"), "other value");
    EXPECT_TRUE(write("Applications", "App1", "a"));
    EXPECT_TRUE(write("Applications", "WorkDir1", ""));
    EXPECT_TRUE(write("Applications", "Title1", "t"));
    platform::FlushProfileWrites();
    // The blank line that followed the old [Applications] went with it. The one seen here was
    // added ahead of the section's new header, and the keys follow in the order they were written.
    EXPECT_EQ(ReadTextFile(iniPath()),
        "; settings of the launcher\n"
        "Loose=before any section\n"
        "[ Other ]\n"
        "Key=other value\n"
        "\n"
        "[Applications]\n"
        "App1=a\n"
        "WorkDir1=\n"
        "Title1=t\n");
    EXPECT_EQ(read("Applications", "WorkDir1"), "");
}

TEST_F(ProfileTest, DeletingTheOnlySectionLeavesNoSection)
{
    writeIni("[Applications]\nApp1=x\n");
    EXPECT_TRUE(write("Applications", nullptr, nullptr));
    platform::FlushProfileWrites();
    EXPECT_EQ(ReadTextFile(iniPath()), "");
}

TEST_F(ProfileTest, DeletingWhatIsMissingChangesNothingAndMakesNoFile)
{
    // Deleting something that is not there counts as success, and with nothing to change no file
    // may appear.
    EXPECT_TRUE(write("Applications", nullptr, nullptr));
    EXPECT_TRUE(write("Applications", "App1", nullptr));
    platform::FlushProfileWrites();
    EXPECT_FALSE(std::filesystem::exists(iniPath()));
}

TEST_F(ProfileTest, PendingWritesReachTheDiskAtExit)
{
    const pid_t child = ::fork();
    if (child == 0) {
        WritePrivateProfileString("Applications", "App1", "written just before exit", "kelvane.ini");
        // std::exit runs the exit handlers but does not destroy the fixture, so the flush in its
        // destructor plays no part in the child. The child does not flush either, which leaves the
        // exit itself to bring the write to disk.
        std::exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(ReadTextFile(iniPath()), "[Applications]\nApp1=written just before exit\n");
}

TEST_F(ProfileTest, KeepsTheFilesLineBreaks)
{
    writeIni("[S]\r\nA=1\r\n");
    EXPECT_EQ(read("S", "A"), "1");
    EXPECT_TRUE(write("S", "B", "2"));
    platform::FlushProfileWrites();
    EXPECT_EQ(ReadTextFile(iniPath()), "[S]\r\nA=1\r\nB=2\r\n");
}

TEST_F(ProfileTest, LinesThatNoWriteTouchesKeepEveryByte)
{
    // Another key's write leaves each line as it was, its own line break included, whatever the
    // first line's break (which new lines take).
    const std::string files[] = {
        "[S]\nk=x\r\r\n",          // a lone CR before the line end, in a file of LF lines
        "[S]\r\nk=x\r\r\n",        // the same in a file of CRLF lines
        "[S]\nA=1\r\nB=2\n",       // lines of both kinds
        "[S]\r\nA=1\n\r\nB=2\r\n", // an LF line and a blank CRLF line among CRLF lines
        "[S]\n\r\n[T]\r\nC=3\n",   // a blank CRLF line and a CRLF header in an LF file
    };
    for (const auto& file : files) {
        SCOPED_TRACE(testing::PrintToString(file));
        writeIni(file);
        // Files without k give "<default>" here, which must then stay the answer after the write.
        const std::string before = read("S", "k");
        EXPECT_TRUE(write("S", "Z", "9"));
        platform::FlushProfileWrites();
        // "[S]" takes three characters, so a CRLF found at index 3 is the first line's own break.
        // In "[S]\nA=1\r\nB=2\n" the first CRLF is at index 7, so the new line is expected to end
        // in LF.
        const std::string newline = file.find("\r\n") == 3 ? "\r\n" : "\n";
        EXPECT_NE(ReadTextFile(iniPath()).find("Z=9" + newline), std::string::npos);
        EXPECT_EQ(read("S", "k"), before);
        // Taking the added line out again must give back the starting bytes exactly, so neither
        // the write nor the deletion may tidy up its neighbours.
        EXPECT_TRUE(write("S", "Z", nullptr));
        platform::FlushProfileWrites();
        EXPECT_EQ(ReadTextFile(iniPath()), file);
    }
}

// Files from other systems end lines with CR alone, or mix the three kinds; blank lines hold
// blanks and TABs. A write reads them line by line and changes only the lines it writes.
TEST_F(ProfileTest, EveryKindOfLineBreakEndsALineAndUntouchedLinesKeepTheirBytes)
{
    struct Case {
        std::string start;
        std::string expected; // after A=9 and C=3 in [S], and Y=8 in a new [T]
    };
    // A rewritten line keeps its own break, while new lines take the break of the file's first
    // line: in the third case A=9 still ends in CR and C=3 gets CRLF. C goes before the blank
    // lines that close [S], even if those hold blanks or TABs. A blank line is put ahead of [T]
    // unless the file already ends in one, as the last case does.
    const Case cases[] = {
        {"[S]\rA=1\rB=2\r", "[S]\rA=9\rB=2\rC=3\r\r[T]\rY=8\r"},
        {"[S]\rA=1\r\r[U]\rB=2", "[S]\rA=9\rC=3\r\r[U]\rB=2\r\r[T]\rY=8\r"},
        {"[S]\r\nA=1\rB=2\n", "[S]\r\nA=9\rB=2\nC=3\r\n\r\n[T]\r\nY=8\r\n"},
        {"[S]\n \t\nA=1\n  \n[U]\n\t\nB=2\n", "[S]\n \t\nA=9\nC=3\n  \n[U]\n\t\nB=2\n\n[T]\nY=8\n"},
        {"[S]\r\n\t \r\nA=1\r\n \r\n", "[S]\r\n\t \r\nA=9\r\nC=3\r\n \r\n[T]\r\nY=8\r\n"},
    };
    for (const auto& [start, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(start));
        writeIni(start);
        // Ends the run of calls, so the read below looks at this round's file rather than
        // answering from the previous one.
        platform::FlushProfileWrites();
        EXPECT_EQ(read("S", "A"), "1");
        EXPECT_TRUE(write("S", "A", "9"));
        EXPECT_TRUE(write("S", "C", "3"));
        EXPECT_TRUE(write("T", "Y", "8"));
        platform::FlushProfileWrites();
        EXPECT_EQ(ReadTextFile(iniPath()), expected);
        EXPECT_EQ(read("U", "B"), start.find("[U]") == std::string::npos ? "<default>" : "2");
    }
}

TEST_F(ProfileTest, ALastLineWithoutALineBreakReadsTheSameOnceOneFollowsIt)
{
    // A line written after a last line without a line break must not join it, nor turn it into
    // another section or value.
    for (const std::string file : {"[S]\nk=x", "[S]\nk=x\r", "[S]\nk=x\r\r", "[S", "[S\r", "[S]\r\nk=x\r"}) {
        SCOPED_TRACE(testing::PrintToString(file));
        writeIni(file);
        platform::FlushProfileWrites();
        const std::string before = read("S", "k");
        // If the new line were joined on without a break, "k=x" would become "k=xZ=9" and k would
        // read as "xZ=9".
        EXPECT_TRUE(write("S", "Z", "9"));
        EXPECT_TRUE(write("T", "Y", "8"));
        platform::FlushProfileWrites();
        // Putting the same text back from outside makes the reads below answer for what the disk
        // holds, not for what the writes left in memory.
        writeIni(ReadTextFile(iniPath()));
        EXPECT_EQ(read("S", "k"), before);
        EXPECT_EQ(read("S", "Z"), "9");
        EXPECT_EQ(read("T", "Y"), "8");
    }
}

TEST_F(ProfileTest, RefusesWhatCouldNotBeReadBackAsWritten)
{
    writeIni("[S]\nA=1\n");
    // Each refused text would come back as something else: a line break would cut the value short,
    // "A=B" would be read as key A, ";A" as a comment, and the ']' in "S]" would close the header
    // early.
    EXPECT_FALSE(write("S", "A", "two\nlines"));
    EXPECT_FALSE(write("S", "A=B", "x"));
    EXPECT_FALSE(write("S", ";A", "x"));
    EXPECT_FALSE(write("S]", "A", "x"));
    EXPECT_FALSE(write("S", "", "x"));
    EXPECT_FALSE(WritePrivateProfileString(nullptr, "A", "x", "kelvane.ini"));
    platform::FlushProfileWrites();
    EXPECT_EQ(ReadTextFile(iniPath()), "[S]\nA=1\n");
}

TEST_F(ProfileTest, SeesAFileChangedBehindItsBack)
{
    // A file changed within the last two seconds is looked at again by every run of calls, and
    // by a plain call a moment after the last look.
    writeIni("[S]\nA=first\n");
    EXPECT_EQ(read("S", "A"), "first");
    writeIni("[S]\nA=second value\n");
    // Constructing a ProfileSection starts a run of its own, so it sees the new text at once,
    // without the wait that the plain call below needs.
    EXPECT_EQ(platform::ProfileSection("kelvane.ini", "S").text("A"), "second value");
    writeIni("[S]\nA=third\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(read("S", "A"), "third");

    // A file last changed long ago is looked at again once per turn of the message loop.
    writeIni("[S]\nA=old\n");
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Setting the time back puts the file among those changed long ago, which are not looked at
    // again by each run.
    std::filesystem::last_write_time(iniPath(), longAgo);
    platform::FlushProfileWrites();
    EXPECT_EQ(read("S", "A"), "old");
    writeIni("[S]\nA=replaced\n");
    // One second later than the first stamp makes the change visible in the file's time while
    // still leaving it about an hour old. The flush then stands in for a turn of the message loop.
    std::filesystem::last_write_time(iniPath(), longAgo + std::chrono::seconds(1));
    platform::FlushProfileWrites();
    EXPECT_EQ(read("S", "A"), "replaced");
}

TEST_F(ProfileTest, KeepsTheFilesPermissions)
{
    writeIni("[S]\nA=1\n");
    // A save puts a new file in the old one's place, so the old permissions survive only if they
    // are carried over.
    std::filesystem::permissions(iniPath(), std::filesystem::perms(0640));
    EXPECT_TRUE(write("S", "A", "2"));
    platform::FlushProfileWrites();
    EXPECT_EQ(std::filesystem::status(iniPath()).permissions(), std::filesystem::perms(0640));
}

// A file its owner may not write is the user's way of keeping it as it is; the tests run as
// root on CI, so this holds whoever runs.
TEST_F(ProfileTest, AFileItsOwnerCannotWriteIsNotReplaced)
{
    const std::string old = "[Applications]\nApp1=old\n";
    // Neither mode has the owner's write bit. Root could open such a file for writing all the
    // same, so the refusal has to come from the mode and not from a failed open.
    for (const mode_t mode : {0444, 0400}) {
        SCOPED_TRACE(mode);
        writeIni(old);
        ::chmod(iniPath().c_str(), mode);
        platform::FlushProfileWrites();
        // Cleared first, so that the EACCES checked below can only have been set by this write.
        errno = 0;
        EXPECT_FALSE(write("Applications", "App1", "new"));
        EXPECT_EQ(errno, EACCES);
        EXPECT_EQ(read("Applications", "App1"), "old");

        platform::ProfileEntries entries;
        entries.add("App1", "new");
        platform::ProfileSection section("kelvane.ini", "Applications");
        // The same refusal through a ProfileSection: replace() reports it at once, and finish()
        // returns the error number of the run.
        EXPECT_FALSE(section.replace(std::move(entries)));
        EXPECT_EQ(section.finish(), EACCES);
        platform::FlushProfileWrites();
        EXPECT_EQ(ReadTextFile(iniPath()), old);
        // The mode is opened up again after this check, since the next round's writeIni has to
        // write the file even when the tests do not run as root.
        EXPECT_EQ(std::filesystem::status(iniPath()).permissions(), std::filesystem::perms(mode));
        ::chmod(iniPath().c_str(), 0644);
    }
}

TEST_F(ProfileTest, WriteFailsWhenTheWindowsDirectoryCannotHoldFiles)
{
    WriteTextFile(root.path() / "plain-file", "not a directory");
    // A plain file in the directory's place, a path below a plain file, a directory that takes no
    // new files, and a device that is no directory.
    const std::string refusingDirectories[] = {
        (root.path() / "plain-file").string(),
        (root.path() / "plain-file" / "below").string(),
        "/proc",
        "/dev/full",
    };
    for (const auto& directory : refusingDirectories) {
        EnvironmentOverride refusing("WINDIR", directory);
        // The failure must be reported by the write itself, because a caller hears nothing from
        // the later flush. The refused value must not be readable afterwards either.
        EXPECT_FALSE(write("Applications", "App1", "x")) << directory;
        EXPECT_EQ(read("Applications", "App1"), "<default>") << directory;
    }
    platform::FlushProfileWrites();
    EXPECT_EQ(ReadTextFile(root.path() / "plain-file"), "not a directory");
}

TEST_F(ProfileTest, WriteFailsWhenTheProfileNameIsADirectory)
{
    std::filesystem::create_directories(iniPath());
    EXPECT_FALSE(write("S", "A", "x"));
}

TEST_F(ProfileTest, ALinkedFileIsReplacedWhereTheLinkPoints)
{
    // Dotfile managers keep kelvane.ini as a link into their own tree, sometimes through a second
    // link; a write replaces the file at the end of the chain and every link stays.
    const auto store = root.path() / "dotfiles";
    std::filesystem::create_directories(store);
    std::filesystem::create_directories(windowsDirectory());
    WriteTextFile(store / "kelvane.ini", "[S]\nA=1\n");
    // A relative link target is taken from the directory the link stands in, here store, and not
    // from the working directory.
    std::filesystem::create_symlink("../dotfiles/kelvane.ini", store / "current.ini");
    std::filesystem::create_symlink(store / "current.ini", iniPath());

    EXPECT_TRUE(write("S", "A", "2"));
    platform::FlushProfileWrites();
    EXPECT_TRUE(std::filesystem::is_symlink(iniPath()));
    EXPECT_TRUE(std::filesystem::is_symlink(store / "current.ini"));
    EXPECT_EQ(ReadTextFile(store / "kelvane.ini"), "[S]\nA=2\n");
    EXPECT_EQ(read("S", "A"), "2");
    // The listing shows that the new version written during the save was not left behind next to
    // the real file.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(store))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"current.ini", "kelvane.ini"}));
}

TEST_F(ProfileTest, NewVersionsLeftByGoneWritersAreRemovedAtTheNextWrite)
{
    // A writer killed between naming its new version and the rename leaves .kelvane.ini.new-PID-N.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    writeIni("[S]\nA=1\n");
    // The child has been waited for, so its number no longer belongs to a process, not even an
    // ended one still to be collected. Just this name combines the written profile with a gone
    // writer: the second belongs to a running process and the third to another profile, so both
    // must stay.
    const std::string leftover = ".kelvane.ini.new-" + std::to_string(gone) + "-3";
    const std::string running = ".kelvane.ini.new-1-3"; // init's, which runs
    const std::string other = ".other.ini.new-" + std::to_string(gone) + "-3";
    for (const auto& name : {leftover, running, other})
        WriteTextFile(windowsDirectory() / name, "[S]\nA=half\n");

    EXPECT_TRUE(write("S", "A", "2"));
    platform::FlushProfileWrites();
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(windowsDirectory()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"kelvane.ini", running, other}));
    EXPECT_EQ(ReadTextFile(iniPath()), "[S]\nA=2\n");
}

// Runs body in a child process whose files may grow to at most limit bytes, as on a full disk;
// the child's exit status is body's result.
int runWithFileSizeLimit(rlim_t limit, int (*body)())
{
    const pid_t child = ::fork();
    if (child == 0) {
        // By default this signal would kill the child at the limit. Ignored, it lets the write
        // fail with an error, as a full disk would.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit sizeLimit{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &sizeLimit);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that a signal ended gives -1, which cannot be mistaken for an exit status, since
    // those are never negative.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ProfileTest, WriteFailsWhenTheDiskRefusesAndTheOldFileStays)
{
    writeIni("[Applications]\nApp1=old\n");
    // The child leaves through _exit, which runs no exit handlers, so the body has to flush for
    // itself. Its nonzero results tell which step went wrong.
    const int outcome = runWithFileSizeLimit(4096, [] {
        const std::string tooLong(8000, 'x');
        if (WritePrivateProfileString("Applications", "App1", tooLong.c_str(), "kelvane.ini") != FALSE)
            return 1;
        char buffer[16];
        GetPrivateProfileString("Applications", "App1", "", buffer, sizeof buffer, "kelvane.ini");
        if (std::string(buffer) != "old")
            return 2;
        // One refused write must not spoil those after it: the 8000 characters exceed the limit of
        // 4096, but this line fits and is expected on disk beside the old value.
        if (WritePrivateProfileString("Applications", "App2", "fits", "kelvane.ini") != TRUE)
            return 3;
        platform::FlushProfileWrites();
        return 0;
    });
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(ReadTextFile(iniPath()), "[Applications]\nApp1=old\nApp2=fits\n");
}

TEST_F(ProfileTest, ABurstWithARefusedWriteLeavesTheOldFileWhole)
{
    const std::string old = "[Applications]\nApp1=old\nTitle1=Old\n[Other]\nKept=1\n";
    writeIni(old);
    const int outcome = runWithFileSizeLimit(4096, [] {
        // Deleting the section needs no room; the entries written after it do not fit.
        if (WritePrivateProfileString("Applications", nullptr, nullptr, "kelvane.ini") != TRUE)
            return 1;
        const std::string tooLong(8000, 'x');
        if (WritePrivateProfileString("Applications", "App1", tooLong.c_str(), "kelvane.ini") != FALSE)
            return 2;
        platform::FlushProfileWrites();
        char buffer[16];
        // The deletion was accepted and then dropped together with the refused write, so Title1
        // reads as "Old" again. Saving the deletion alone would have lost the section.
        GetPrivateProfileString("Applications", "Title1", "", buffer, sizeof buffer, "kelvane.ini");
        return std::string(buffer) == "Old" ? 0 : 3;
    });
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(ReadTextFile(iniPath()), old);
}

// A section written whole takes the place of the section's first version, keeping its header
// and the blank lines after it, and leaves every other line as it was: in files where it is
// first, in the middle, last, missing, twice, with CR LF or CR breaks, and empty.
TEST_F(ProfileTest, ReplacingASectionPutsTheEntriesInPlaceOfItsFirstVersion)
{
    // Keys lose their outer blanks when stored, but values keep theirs: " Title1 " with " Spaced "
    // becomes the line "Title1= Spaced ". Reading trims the value, hence "Spaced" below.
    const std::pair<const char*, const char*> entries[]
        = {{"App1", "/usr/bin/a b"}, {" Title1 ", " Spaced "}, {"WorkDir1", ""}, {"App2", "x=y"}, {"TITLE2", "Zwei"}};
    const std::string body = "App1=/usr/bin/a b\nTitle1= Spaced \nWorkDir1=\nApp2=x=y\nTITLE2=Zwei\n";
    const auto withBreak = [&body](const std::string& lineBreak) {
        std::string text;
        for (const char c : body)
            text += c == '\n' ? lineBreak : std::string(1, c);
        return text;
    };
    struct Case {
        std::string start;
        std::string expected;
    };
    // A header already in the file keeps its spelling, and a missing section is added at the end
    // after a blank line. An empty file gets no such blank line, while a last line without a break
    // is given one first. In sampleIni the later [applications] stays as it is.
    const Case cases[] = {
        {sampleIni,
            "; settings of the launcher\nLoose=before any section\n[Applications]\n" + body
                + "\n[ Other ]\nKey=other value\n[applications]\nApp3=second of the same section\n"},
        {"[Applications]\nOld=1\n[Other]\nK=v\n", "[Applications]\n" + body + "[Other]\nK=v\n"},
        {"[Other]\nK=v\n", "[Other]\nK=v\n\n[Applications]\n" + body},
        {"[Other]\r\nK=v\r\n[applications]\r\nOld=1\r\n", "[Other]\r\nK=v\r\n[applications]\r\n" + withBreak("\r\n")},
        {"[Other]\rK=v\r", "[Other]\rK=v\r\r[Applications]\r" + withBreak("\r")},
        {"[Applications]", "[Applications]\n" + body},
        {"", "[Applications]\n" + body},
        {"; only a comment", "; only a comment\n\n[Applications]\n" + body},
    };
    for (const auto& [start, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(start));
        writeIni(start);
        platform::FlushProfileWrites();
        platform::ProfileEntries given;
        for (const auto& [key, value] : entries)
            given.add(key, value);
        platform::ProfileSection section("kelvane.ini", "Applications");
        ASSERT_TRUE(section.replace(std::move(given)));
        char title[16];
        section.getString("title1", "", title, sizeof title);
        EXPECT_STREQ(title, "Spaced") << "seen before it reaches the disk";
        // finish() brings the run to the disk itself, so the file can be compared without a flush.
        EXPECT_EQ(section.finish(), 0);
        EXPECT_EQ(ReadTextFile(iniPath()), expected);
    }
}

// A second section whose name differs only in case is another user's or program's: a save
// leaves its lines alone, and reads keep finding the first.
TEST_F(ProfileTest, ReplacingASectionKeepsASecondOneOfTheSameName)
{
    struct Case {
        const char* start;
        std::vector<std::pair<const char*, const char*>> entries;
        const char* expected;
    };
    // In the second case the emptied section keeps its header. If that went too, the later
    // [Applications] would become the first of the name, and reads would suddenly find its App2.
    const Case cases[] = {
        {"[Applications]\nApp1=a\n[APPLICATIONS]\nApp1=b\nApp2=b\n", {{"App1", "c"}},
            "[Applications]\nApp1=c\n[APPLICATIONS]\nApp1=b\nApp2=b\n"},
        {"[applications]\nApp1=a\n\n[Applications]\nApp2=b\n", {}, "[applications]\n\n[Applications]\nApp2=b\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        writeIni(c.start);
        platform::FlushProfileWrites();
        platform::ProfileEntries given;
        for (const auto& [key, value] : c.entries)
            given.add(key, value);
        platform::ProfileSection section("kelvane.ini", "Applications");
        ASSERT_TRUE(section.replace(std::move(given)));
        EXPECT_EQ(section.finish(), 0);
        EXPECT_EQ(ReadTextFile(iniPath()), c.expected);
        EXPECT_EQ(read("Applications", "App1"), c.entries.empty() ? "<default>" : "c");
        EXPECT_EQ(read("Applications", "App2"), "<default>");
    }
}

TEST_F(ProfileTest, ReplacingASectionWithNothingDeletesIt)
{
    writeIni("[Other]\nK=v\n\n[Applications]\nApp1=a\n");
    platform::ProfileSection section("kelvane.ini", "applications");
    EXPECT_TRUE(section.replace({}));
    EXPECT_EQ(section.finish(), 0);
    // With no second section of the name, an empty set of entries removes the header as well. The
    // blank line belongs to [Other] and stays.
    EXPECT_EQ(ReadTextFile(iniPath()), "[Other]\nK=v\n\n");

    platform::ProfileSection missing("absent.ini", "Applications");
    EXPECT_TRUE(missing.replace({}));
    EXPECT_EQ(missing.finish(), 0);
    EXPECT_FALSE(std::filesystem::exists(windowsDirectory() / "absent.ini"));
}

TEST_F(ProfileTest, ReplacingASectionWithWhatCannotBeStoredChangesNothing)
{
    const std::string old = "[Applications]\nApp1=old\n";
    writeIni(old);
    const std::pair<const char*, const char*> unstorable[] = {
        {"App1", "two\nlines"},
        {"App1", "ends in a break\n"},
        {"App1", "a lone\rCR"},
        {"App1", "\r\n"},
        {"Two\nLines", "x"},
        {"App=1", "x"},
        {";App1", "x"},
        {"[App1", "x"},
        {"", "x"},
    };
    for (const auto& [key, value] : unstorable) {
        platform::ProfileEntries given;
        // A storable entry goes in first, to show that one bad entry refuses the whole set and not
        // just itself.
        given.add("Title1", "fine");
        given.add(key, value);
        platform::ProfileSection section("kelvane.ini", "Applications");
        EXPECT_FALSE(section.replace(std::move(given))) << key;
        EXPECT_FALSE(section.write("Title1", "later")) << "the run stays refused";
        // EINVAL marks entries that cannot be stored, as against the EACCES of a file that may not
        // be written. The later write of a fine value does not clear it.
        EXPECT_EQ(section.finish(), EINVAL) << key;
        EXPECT_EQ(ReadTextFile(iniPath()), old) << key;
        EXPECT_EQ(read("Applications", "App1"), "old") << key;
    }
}

// The caller gives each key once; one given twice stands twice, and the first is the one read.
TEST_F(ProfileTest, AKeyGivenTwiceToAReplacedSectionIsReadFromItsFirstLine)
{
    platform::ProfileEntries given;
    given.add("App1", "first");
    given.add("Title1", "t");
    given.add("app1", "second");
    platform::ProfileSection section("kelvane.ini", "Applications");
    ASSERT_TRUE(section.replace(std::move(given)));
    EXPECT_EQ(section.finish(), 0);
    EXPECT_EQ(ReadTextFile(iniPath()), "[Applications]\nApp1=first\nTitle1=t\napp1=second\n");
    // Title1 stands between the two App1 lines. Finding it first must not lead the next lookup on
    // to the later line, which holds "second".
    EXPECT_EQ(read("Applications", "Title1"), "t");
    EXPECT_EQ(read("Applications", "APP1"), "first");
}

} // namespace
