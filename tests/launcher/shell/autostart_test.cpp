// `kelvane --autostart on|off` writes and removes a valid XDG autostart entry that starts this
// program file, in $XDG_CONFIG_HOME/autostart (else ~/.config/autostart).

#include "launcher/shell/autostart.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/kernel/scratch_directory.h"
#include "tests/support/program_process.h"

namespace {

const std::string DesktopFileValidate = "/usr/bin/desktop-file-validate";

// desktop-file-validate's verdict on an entry: empty when it finds nothing wrong.
std::string validationProblems(const std::string& path)
{
    const auto result = test::RunProgramFile(DesktopFileValidate, {path});
    // A run that fails without a word would look like a good verdict, since empty means no
    // problems, so it is turned into text of its own.
    if (result.status != 0 && result.out.empty() && result.err.empty())
        return "desktop-file-validate did not run (status " + std::to_string(result.status) + ")";
    return result.out + result.err;
}

std::string execLine(const std::string& entry)
{
    // The newline in front keeps TryExec= from matching. start + 1 steps over it, and the length
    // stops short of the next newline, so the result is the bare line with its key.
    const auto start = entry.find("\nExec=");
    return start == std::string::npos ? "" : entry.substr(start + 1, entry.find('\n', start + 1) - start - 1);
}

// The environment of the autostart tools: no desktop to talk to.
const std::vector<std::string> NoDesktop{"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"};

// Settings are NAME=value strings, and a name alone takes that variable out of the started
// program's environment, so these additions cut the tools off from the running desktop.
std::vector<std::string> withNoDesktop(std::vector<std::string> environment)
{
    environment.insert(environment.end(), NoDesktop.begin(), NoDesktop.end());
    return environment;
}

// Waits for the file a started program writes; the limit only keeps a failed start from hanging.
std::string awaitFile(const std::string& path)
{
    for (int attempt = 0; attempt < 500 && !std::filesystem::exists(path); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The shell creates the marker before printf fills it, so the file can be seen while still
    // empty. The short pause gives the text time to arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return std::filesystem::exists(path) ? ReadTextFile(path) : "(the program did not run)";
}

// The words of a systemd unit's command line as systemd reads them: its prefixes, "%%" for '%'
// (any other specifier is a fault here), quotes, and C escapes (an unknown one keeps its
// backslash, as systemd does after its warning).
std::optional<std::vector<std::string>> unitCommandWords(std::string_view line)
{
    while (!line.empty() && std::strchr("@-:+!", line.front()))
        line.remove_prefix(1);
    std::vector<std::string> words;
    // An optional tells no word from an empty one: a pair of quotes with nothing inside still
    // makes an argument, and a run of blanks makes none.
    std::optional<std::string> word;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '%') {
            // Tested ahead of the quotes, as %% stands for one % inside them too. The ++i takes
            // the second character; a % at the end of the line, or one followed by anything else,
            // fails the whole line.
            if (i + 1 >= line.size() || line[++i] != '%')
                return std::nullopt;
            word = word.value_or("") + '%';
        } else if (c == '\\' && i + 1 < line.size()) {
            // \s becomes a blank that does not split the word, an escaped quote does not open or
            // close anything, and \x stays as two characters. A backslash ending the line has no
            // partner and is kept by the last branch.
            const char next = line[++i];
            const std::string_view known = "\\\"'s";
            std::string text = known.find(next) != std::string_view::npos ? std::string(1, next == 's' ? ' ' : next)
                                                                          : std::string{'\\', next};
            word = word.value_or("") + text;
        } else if (quote ? c == quote : (c == '"' || c == '\'')) {
            // Within one kind of quote the other is an ordinary character. Quotes join to the text
            // beside them: "my apps"/x is the single word my apps/x.
            quote = quote ? 0 : c;
            word = word.value_or("");
        } else if (!quote && (c == ' ' || c == '\t')) {
            if (word)
                words.push_back(*std::exchange(word, std::nullopt));
        } else {
            word = word.value_or("") + c;
        }
    }
    if (quote)
        return std::nullopt;
    if (word)
        words.push_back(*word);
    return words;
}

std::string lineStartingWith(const std::string& text, const std::string& key)
{
    const auto start = text.find("\n" + key);
    return start == std::string::npos ? "" : text.substr(start + 1, text.find('\n', start + 1) - start - 1);
}

// The test puts a recording shell script at an awkward path, writes an entry for it and starts
// that entry through GLib and through systemd. The marker file ties the steps together: the script
// writes it, and the two start methods clear it first and return its text.
class AutostartEntries : public testing::Test {
protected:
    // A stand-in for the launcher at path that records how it was started.
    std::string writeProgram(const std::string& directoryName)
    {
        const std::string directory = scratch / ("programs/" + directoryName);
        std::filesystem::create_directories(directory);
        const std::string program = directory + "/kelvane";
        // The script notes $0, the path it was started by, and $#, the count of its arguments, so
        // a right start reads as the path followed by |0.
        WriteTextFile(program, "#!/bin/sh\nprintf '%s|%s' \"$0\" \"$#\" > '" + marker + "'\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return program;
    }

    // How GLib starts the entry: the program it ran and its argument count, as recorded.
    std::string startWithGlib()
    {
        // A marker left by the round before would pass for the result of this one.
        std::filesystem::remove(marker);
        const auto launched = test::RunProgramFile(Gio, {"launch", entryFile}, withNoDesktop({}));
        if (launched.status != 0)
            return "gio launch failed: " + launched.err;
        return awaitFile(marker);
    }

    // How systemd starts the unit its generator makes of the entry, with systemd's own check of
    // the unit.
    std::string startWithSystemd()
    {
        std::filesystem::remove(marker);
        const std::string units = scratch / "units";
        // Clearing the directory keeps a unit from an earlier name from standing in when the
        // generator makes none.
        std::filesystem::remove_all(units);
        std::filesystem::create_directories(units);
        // A generator takes three output directories, for normal, early and late units; one
        // directory serves for the three here. XDG_CONFIG_DIRS names a directory that is not
        // created, so entries installed on the machine stay out.
        const auto generated = test::RunProgramFile(Generator, {units, units, units},
            withNoDesktop({"XDG_CONFIG_HOME=" + config, "XDG_CONFIG_DIRS=" + (scratch / "no-system-config"),
                "SYSTEMD_LOG_LEVEL=warning"}));
        const std::string unit = units + "/app-kelvane@autostart.service";
        if (generated.status != 0 || !std::filesystem::exists(unit))
            return "no unit generated: " + generated.err;
        const auto verified = test::RunProgramFile(SystemdAnalyze, {"verify", "--man=no", unit}, withNoDesktop({}));
        if (verified.status != 0 || !verified.err.empty())
            return "systemd-analyze verify: " + verified.out + verified.err;
        const auto words = unitCommandWords(lineStartingWith(ReadTextFile(unit), "ExecStart=").substr(10));
        if (!words || words->empty())
            return "cannot read the unit's ExecStart";
        // The words are run directly, with no shell to interpret them a second time, so what
        // starts is what the unit names.
        const auto started = test::RunProgramFile(words->front(), {words->begin() + 1, words->end()});
        if (started.status != 0)
            return "ExecStart failed: " + started.err;
        return awaitFile(marker);
    }

    const std::string Gio = "/usr/bin/gio";
    const std::string Generator = "/usr/lib/systemd/user-generators/systemd-xdg-autostart-generator";
    const std::string SystemdAnalyze = "/usr/bin/systemd-analyze";
    // Members are initialised in the order they are declared, so scratch must stand before marker
    // and config, and config before entryFile.
    ScratchDirectory scratch;
    const std::string marker = scratch / "started";
    const std::string config = scratch / "config";
    const std::string entryFile = config + "/autostart/kelvane.desktop";
};

TEST_F(AutostartEntries, EveryEntryWrittenStartsTheProgramUnderGlibAndSystemd)
{
    std::filesystem::create_directories(config + "/autostart");
    // The names cover what the formats treat specially: blanks, %, field codes such as %f, both
    // quotes, and ; = and #, besides letters beyond ASCII. Escaping must hold through the desktop
    // entry and then the generated unit.
    for (const std::string name : {"plain", "my apps", "100%done", "%f %u", "qu\"ote", "apo'stro", "semi;colon",
             "eq=ual", "hash#", "tab-less\u00e9t\u00e9", "a%b\"c d"}) {
        SCOPED_TRACE(name);
        const std::string program = writeProgram(name);
        const auto entry = AutostartEntry(program);
        ASSERT_TRUE(entry);
        EXPECT_EQ(AutostartEntryProblem(program), std::nullopt);
        WriteTextFile(entryFile, *entry);
        EXPECT_EQ(validationProblems(entryFile), "") << lineStartingWith(*entry, "Exec=");

        const std::string expected = program + "|0";
        EXPECT_EQ(startWithGlib(), expected) << lineStartingWith(*entry, "Exec=");
        EXPECT_EQ(startWithSystemd(), expected) << lineStartingWith(*entry, "Exec=");
    }
}

TEST(Autostart, TheExecKeyNamesAPlainPathAsItIsAndQuotesOthers)
{
    // In the file the quote appears as \\", which the string rules read as \" and the Exec rules
    // as a plain quote. %% likewise stands for one %. Paths with a double quote or a % are passed
    // as an argument to env.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/usr/bin/kelvane", "Exec=/usr/bin/kelvane"},
        {"/opt/my apps/kelvane", "Exec=\"/opt/my apps/kelvane\""},
        {"/opt/eq=ual;#/kelvane", "Exec=\"/opt/eq=ual;#/kelvane\""},
        {"/opt/\"q\"/kelvane", "Exec=env \"/opt/\\\\\"q\\\\\"/kelvane\""},
        {"/opt/100%/kelvane", "Exec=env \"/opt/100%%/kelvane\""},
    };
    for (const auto& [path, exec] : cases)
        EXPECT_EQ(lineStartingWith(AutostartEntry(path).value_or(""), "Exec="), exec) << path;
}

TEST(Autostart, PathsNoEntryCanStartAreRefusedWithTheReason)
{
    // env reads an argument holding = as a variable to set, so a path that needs env for its %, "
    // or ' cannot also hold one. In the UTF-8 case E9 announces two more bytes, but a slash
    // follows.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/opt/dol$lar/kelvane", "the program's path holds '$', which systemd's autostart cannot pass on"},
        {"/opt/tick`s/kelvane", "the program's path holds '`', which systemd's autostart cannot pass on"},
        {"/opt/back\\slash/kelvane", "the program's path holds '\\', which systemd's autostart cannot pass on"},
        {"/opt/100%=x/kelvane",
            "the program's path holds '=' and one of '%', '\"' or '\'', which autostart entries cannot pass on"},
        {"/opt/caf\xe9/kelvane", "the program's path is not valid UTF-8, which an autostart entry must be"},
        {"/opt/new\nline/kelvane", "the program's path holds a control character"},
    };
    for (const auto& [path, problem] : cases) {
        EXPECT_EQ(AutostartEntryProblem(path), problem) << path;
        EXPECT_FALSE(AutostartEntry(path)) << path;
    }
}

// A launcher whose path no entry can name says so and writes nothing, rather than an entry that
// would never start.
TEST(Autostart, OnRefusesWithStatusOneWhenNoEntryCanNameTheProgram)
{
    ScratchDirectory scratch;
    const std::string config = scratch / "config";
    for (const std::string directory : {"dol$lar", "caf\xe9"}) {
        SCOPED_TRACE(directory);
        const std::string program = scratch / (directory + "/kelvane");
        std::filesystem::create_directories(scratch / directory);
        std::error_code linked;
        // The program must really run from the refused path, as that is the path it reports. A
        // hard link gives it that name without copying; where one cannot be made, as across file
        // systems, a copy does.
        std::filesystem::create_hard_link(KELVANE_BINARY, program, linked);
        if (linked)
            std::filesystem::copy_file(KELVANE_BINARY, program);

        const auto on = test::RunProgramFile(program, {"--autostart", "on"}, {"XDG_CONFIG_HOME=" + config, "DISPLAY"});
        EXPECT_EQ(on.status, 1);
        EXPECT_EQ(on.out, "");
        EXPECT_EQ(on.err,
            "kelvane: cannot write an autostart entry that starts " + program + ": " + *AutostartEntryProblem(program)
                + "\n");
        EXPECT_FALSE(std::filesystem::exists(config + "/autostart/kelvane.desktop"));
    }
}

TEST(Autostart, OnWritesTheEntryForThisProgramAndOffRemovesIt)
{
    ScratchDirectory scratch;
    const std::string config = scratch / "config";
    const std::string entry = config + "/autostart/kelvane.desktop";
    const std::vector<std::string> environment{"XDG_CONFIG_HOME=" + config, "DISPLAY"};

    const auto on = test::RunProgramFile(KELVANE_BINARY, {"--autostart", "on"}, environment);
    EXPECT_EQ(on.status, 0) << on.err;
    EXPECT_NE(on.out.find(entry), std::string::npos) << on.out;
    ASSERT_TRUE(std::filesystem::exists(entry));
    EXPECT_EQ(execLine(ReadTextFile(entry)), "Exec=" + std::filesystem::canonical(KELVANE_BINARY).string());
    EXPECT_EQ(validationProblems(entry), "");

    const auto again = test::RunProgramFile(KELVANE_BINARY, {"--autostart=on"}, environment);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(config + "/autostart"), {}).size(),
        1u)
        << "rewritten in place, nothing left beside it";

    const auto off = test::RunProgramFile(KELVANE_BINARY, {"--autostart", "off"}, environment);
    EXPECT_EQ(off.status, 0) << off.err;
    EXPECT_FALSE(std::filesystem::exists(entry));
    const auto offAgain = test::RunProgramFile(KELVANE_BINARY, {"--autostart", "off"}, environment);
    EXPECT_EQ(offAgain.status, 0) << "already off is no failure";
    EXPECT_EQ(offAgain.err, "");
}

TEST(Autostart, FallsBackToHomeAndSaysWhyItCannotWrite)
{
    ScratchDirectory scratch;
    // XDG_CONFIG_HOME without a value is unset, so the entry goes below HOME, in
    // .config/autostart.
    const auto fromHome = test::RunProgramFile(KELVANE_BINARY, {"--autostart", "on"},
        {"XDG_CONFIG_HOME", "HOME=" + scratch.path().string()});
    EXPECT_EQ(fromHome.status, 0) << fromHome.err;
    EXPECT_TRUE(std::filesystem::exists(scratch / ".config/autostart/kelvane.desktop"));

    // A plain file where the configuration directory should be.
    const std::string blocked = scratch / "blocked";
    // A directory cannot be made under a plain file, which puts the system's "Not a directory"
    // error in the message.
    WriteTextFile(blocked, "");
    const auto failed = test::RunProgramFile(KELVANE_BINARY, {"--autostart", "on"}, {"XDG_CONFIG_HOME=" + blocked});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, "kelvane: cannot write " + blocked + "/autostart/kelvane.desktop: Not a directory\n");
    EXPECT_EQ(failed.out, "");
}

} // namespace
