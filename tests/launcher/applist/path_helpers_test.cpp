// Command lines and paths: a record's path field, the program part of a command line, the DOS
// split of a path, the defaults derived from a program path, and the browse dialogs' current
// directory.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/applist/command_line.h"
#include "launcher/applist/open_file_record.h"
#include "launcher/applist/path_field.h"
#include "launcher/applist/path_parts.h"
#include "launcher/applist/program_names.h"
#include "platform/base/text_limits.h"
#include "tests/platform/kernel/scratch_directory.h"
#include "tests/support/long_path.h"

namespace {

// Runs tables of paths and command lines through the helpers and compares each result exactly,
// including what is cut when a text exceeds its limit. Limits count bytes, and a path field gives
// up a whole UTF-8 character rather than keep part of it. Output buffers are often filled with '#'
// beforehand, so that a missing terminator or a write too far becomes visible. The tests of the
// current directory change it for the whole process through a guard, which must be declared after
// the scratch directory so that the process leaves before that directory is removed.
TEST(PathField, KeepsAtMostMaxPathLengthBytesAndNoCharacterInPart)
{
    constexpr std::size_t limit = platform::MaxPathLength;
    const std::string fits(limit, 'a');
    struct Case {
        std::string text;
        std::string kept;
    };
    // One byte short of the limit, a two-byte character does not fit and is dropped whole; two
    // bytes short, the same happens to a three-byte one. With exactly three bytes left it is kept.
    // An embedded NUL ends the text, so five bytes "ab\0cd" keep two.
    const Case cases[] = {
        {"", ""},
        {fits, fits},
        {fits + "b", fits},
        {std::string(limit - 1, 'a') + "\xC3\xA9", std::string(limit - 1, 'a')},
        {std::string(limit - 2, 'a') + "\xE2\x82\xAC", std::string(limit - 2, 'a')},
        {std::string(limit - 3, 'a') + "\xE2\x82\xAC", std::string(limit - 3, 'a') + "\xE2\x82\xAC"},
        {std::string("ab\0cd", 5), "ab"},
    };
    for (const Case& c : cases) {
        PathField field;
        // Filled once before the real text, so that remains of an earlier, longer value would
        // show.
        field.assign("something before");
        field.assign(c.text);
        EXPECT_EQ(field.view(), c.kept) << c.text.size();
        // The length up to the terminator must agree with the view, or the two ways of reading the
        // field would differ.
        EXPECT_EQ(std::strlen(field.c_str()), c.kept.size()) << c.text.size();
        EXPECT_EQ(field.empty(), c.kept.empty());
    }
}

TEST(CommandLine, SplitsIntoProgramAndParameters)
{
    struct Case {
        const char* commandLine;
        const char* program;
        const char* parameters;
    };
    // In "PROG.EXE  /X" the first blank ends the program and is skipped, while the second stays in
    // front of "/X". A leading blank therefore gives an empty program, and a quote after it no
    // longer counts as leading. After a closing quote nothing is skipped.
    const Case cases[] = {
        // Unquoted: the program ends at the first blank or TAB, and only that one is skipped.
        {"C:\\WINDOWS\\NOTEPAD.EXE README.TXT", "C:\\WINDOWS\\NOTEPAD.EXE", "README.TXT"},
        {"C:\\DOS\\EDIT.COM", "C:\\DOS\\EDIT.COM", ""},
        {"PROG.EXE\tA B", "PROG.EXE", "A B"},
        {"PROG.EXE  /X", "PROG.EXE", " /X"},
        {"PROG.EXE ", "PROG.EXE", ""},
        {"", "", ""},
        {" PROG.EXE", "", "PROG.EXE"},
        {" \"/opt/my app/run\"", "", "\"/opt/my app/run\""},
        {"/usr/bin/prog don't \"stop\"", "/usr/bin/prog", "don't \"stop\""},
        // A leading quote with a partner encloses the program; the rest is the parameters.
        {"\"/opt/my app/run\" -v \"a b\"", "/opt/my app/run", " -v \"a b\""},
        {"\"/opt/my app/run\"", "/opt/my app/run", ""},
        {"\"/opt/run\"x", "/opt/run", "x"},
        {"\"/opt/my\tapp\"\t1", "/opt/my\tapp", "\t1"},
        {"\"\" x", "", " x"},
        // A lone leading quote is an ordinary character.
        {"\"half open", "\"half", "open"},
        {"\"", "\"", ""},
    };
    for (const auto& c : cases) {
        const auto parts = SplitCommandLine(c.commandLine);
        EXPECT_EQ(parts.program, c.program) << c.commandLine;
        EXPECT_EQ(parts.parameters, c.parameters) << c.commandLine;

        // Exactly as large as the command line, so a write past it shows.
        std::vector<char> program(std::strlen(c.commandLine) + 2, '#');
        // The result is the program's length without its terminator.
        EXPECT_EQ(ProgramFromCommandLine(c.commandLine, program.data()), static_cast<int>(std::strlen(c.program)));
        EXPECT_STREQ(program.data(), c.program) << c.commandLine;
        // The buffer is the command line's length plus two: one byte for the terminator and this
        // last one, which must never be written.
        EXPECT_EQ(program.back(), '#') << c.commandLine;
    }
}

TEST(ProgramFromCommandLine, CutsACommandLineInItsOwnBuffer)
{
    // Source and target are the same buffer. In the quoted case the program also moves one place
    // to the left as the opening quote goes, so the overlap must not damage the text: 17
    // characters remain.
    char text[] = "notepad.exe ^.txt";
    EXPECT_EQ(ProgramFromCommandLine(text, text), 11);
    EXPECT_STREQ(text, "notepad.exe");
    char quoted[] = "\"/opt/my editor/ed\" ^.txt";
    EXPECT_EQ(ProgramFromCommandLine(quoted, quoted), 17);
    EXPECT_STREQ(quoted, "/opt/my editor/ed");
}

TEST(SplitPathParts, SplitsTheDosWay)
{
    struct Case {
        std::string path;
        std::string drive;
        std::string directory;
        std::string baseName;
        std::string extension;
    };
    // Base names are cut to 8 characters and extensions to the dot and 3 more, so "page.html"
    // gives ".htm". The last dot divides: "archive.tar.gz" has the base "archive.tar", cut to
    // "archive.". Names of only dots belong to the directory, which keeps at most 65 characters.
    // In the final case the directory takes 72 of the 80 characters that count, which leaves 8 for
    // "LONGFILE".
    const Case cases[] = {
        {"C:\\WINDOWS\\NOTEPAD.EXE", "C:", "\\WINDOWS\\", "NOTEPAD", ".EXE"},
        {"c:\\apps\\wp.exe", "c:", "\\apps\\", "wp", ".exe"},
        {"D:PROG.EXE", "D:", "", "PROG", ".EXE"},
        {"NOTEPAD.EXE", "", "", "NOTEPAD", ".EXE"},
        {"C:\\DIR\\VERYLONGNAME.EXE", "C:", "\\DIR\\", "VERYLONG", ".EXE"},
        {"page.html", "", "", "page", ".htm"},
        {"/usr/bin/gedit", "", "/usr/bin/", "gedit", ""},
        {"C:\\OLD.DIR\\README", "C:", "\\OLD.DIR\\", "README", ""},
        {"mixed/sep\\name.txt", "", "mixed/sep\\", "name", ".txt"},
        {"archive.tar.gz", "", "", "archive.", ".gz"},
        {"  C:\\LEAD\\X.BAT", "C:", "\\LEAD\\", "X", ".BAT"},
        {"C:\\WINDOWS\\..", "C:", "\\WINDOWS\\..", "", ""},
        {".", "", ".", "", ""},
        {"name.", "", "", "name", "."},
        {"", "", "", "", ""},
        {"C:\\" + std::string(70, 'd') + "\\F.EXE", "C:", "\\" + std::string(64, 'd'), "F", ".EXE"},
        // Only the first 80 characters count: the extension beyond them is not seen.
        {"\\" + std::string(70, 'a') + "\\LONGFILENAME.EXE", "", "\\" + std::string(64, 'a'), "LONGFILE", ""},
    };
    for (const auto& c : cases) {
        char drive[DriveSize], directory[DirectorySize], baseName[BaseNameSize], extension[ExtensionSize];
        SplitPathParts(c.path.c_str(), drive, directory, baseName, extension);
        // The arrays are compared as text up to their terminators, so each part has to be
        // terminated even when it is empty.
        EXPECT_EQ(drive, c.drive) << c.path;
        EXPECT_EQ(directory, c.directory) << c.path;
        EXPECT_EQ(baseName, c.baseName) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
    }
}

TEST(SplitPathParts, GivesOnlyThePartsAskedFor)
{
    char extension[ExtensionSize] = "###";
    // A null pointer means that the part is not wanted and must not be written through.
    SplitPathParts("C:\\WINDOWS\\NOTEPAD.EXE", nullptr, nullptr, nullptr, extension);
    EXPECT_STREQ(extension, ".EXE");
}

TEST(DefaultTitle, KeepsTheFirstCharacterAndLowersTheOtherCapitals)
{
    struct Case {
        const char* path;
        const char* title;
    };
    // The title is the base name with the same cut to 8 characters: "X11APP_V2" loses its last
    // digit. The first character stays as it is, so "wp" is not capitalised. Only the letters A to
    // Z are lowered, which is why the byte C9 inside a name survives unchanged.
    const Case cases[] = {
        {"C:\\WINDOWS\\NOTEPAD.EXE", "Notepad"},
        {"c:\\apps\\wp.exe", "wp"},
        {"C:\\DIR\\VERYLONGNAME.EXE", "Verylong"},
        {"/usr/bin/gedit", "gedit"},
        {"/opt/X11APP_V2", "X11app_v"},
        {"C:\\\xC4GYPT\xC9N.EXE", "\xC4gypt\xC9n"},
        {"C:\\WINDOWS\\", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        char title[24];
        std::memset(title, '#', sizeof title);
        DefaultTitle(c.path, title);
        EXPECT_STREQ(title, c.title) << c.path;
    }
}

TEST(ProgramDirectory, JoinsDriveAndDirectoryWithTheFinalSeparator)
{
    struct Case {
        std::string path;
        std::string directory;
    };
    // 76 characters, more than the 65 that SplitPathParts keeps, so the directory has to be found
    // without that limit.
    const std::string deep = "/home/someone/.local/share/applications/with/many/levels/of/directories/bin/";
    // Longer than the buffer holds, so the expected result is the first MaxPathLength characters
    // and has no final separator.
    const std::string tooDeep = "/" + std::string(platform::MaxPathLength + 10, 'x') + "/";
    const Case cases[] = {
        {"C:\\WINDOWS\\NOTEPAD.EXE", "C:\\WINDOWS\\"},
        {"NOTEPAD.EXE", ""},
        {"D:PROG.EXE", "D:"},
        {"/usr/bin/gedit", "/usr/bin/"},
        {"/gedit", "/"},
        {"  C:\\LEAD\\X.BAT", "C:\\LEAD\\"},
        {"C:\\WINDOWS\\..", "C:\\WINDOWS\\.."},
        {"", ""},
        // Directories longer than DOS allowed are kept whole, as far as the buffer holds them.
        {deep + "tool", deep},
        {tooDeep + "tool", tooDeep.substr(0, platform::MaxPathLength)},
    };
    for (const auto& c : cases) {
        char directory[platform::PathBufferSize];
        ProgramDirectory(c.path.c_str(), directory);
        EXPECT_EQ(directory, c.directory) << c.path;
    }
}

// Changes the process's working directory for the guard's lifetime.
class WorkingDirectoryOverride {
public:
    // Remembers the old directory before the body enters the new one; when that fails, the
    // exception leaves the process where it was.
    explicit WorkingDirectoryOverride(const std::filesystem::path& directory)
        : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(directory);
    }
    // The directory returned to must still exist, because current_path throws on failure and an
    // exception leaving a destructor ends the program. Nested guards unwind in reverse order,
    // which keeps this true here.
    ~WorkingDirectoryOverride() { std::filesystem::current_path(previous_); }
    WorkingDirectoryOverride(const WorkingDirectoryOverride&) = delete;
    WorkingDirectoryOverride& operator=(const WorkingDirectoryOverride&) = delete;

private:
    std::filesystem::path previous_;
};

std::string currentDirectory()
{
    char directory[platform::PathBufferSize];
    // The fill makes a buffer that was left alone differ from the empty text expected on failure,
    // so the helper has to write a terminator in that case too.
    std::memset(directory, '#', sizeof directory);
    CurrentDirectory(directory);
    return directory;
}

TEST(CurrentDirectory, IsTheWorkingDirectoryWhenItFits)
{
    ScratchDirectory scratch;
    {
        // The inner block ends the first guard before the next one starts, so the second change
        // begins from the original directory.
        WorkingDirectoryOverride inScratch(scratch.path());
        EXPECT_EQ(currentDirectory(), scratch.path().string());
    }
    WorkingDirectoryOverride atRoot("/");
    EXPECT_EQ(currentDirectory(), "/");
}

TEST(CurrentDirectory, IsEmptyWhenTheWorkingDirectoryIsTooLongOrGone)
{
    ScratchDirectory scratch;
    // Two directories one byte apart on either side of the limit: the first must come back whole,
    // the second must give empty text rather than a shortened path that names another place.
    const auto fits = test::LongPathUnder(scratch.path(), platform::MaxPathLength, 'f');
    const auto tooLong = test::LongPathUnder(scratch.path(), platform::MaxPathLength + 1, 'l');
    std::filesystem::create_directories(fits);
    std::filesystem::create_directories(tooLong);
    {
        WorkingDirectoryOverride inFits(fits);
        EXPECT_EQ(currentDirectory(), fits.string());
    }
    {
        WorkingDirectoryOverride inTooLong(tooLong);
        EXPECT_EQ(currentDirectory(), "");
    }
    const auto gone = scratch.path() / "gone";
    std::filesystem::create_directory(gone);
    WorkingDirectoryOverride inGone(gone);
    // The process still stands in the directory when it is removed, so the system can no longer
    // name it. The guard then returns to the original directory, which was not touched.
    std::filesystem::remove(gone);
    EXPECT_EQ(currentDirectory(), "");
}

} // namespace
