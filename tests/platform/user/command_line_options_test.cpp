// The shared command line: --help and --version, a program option with its choices, the host
// toolkit's options passed on with their values, and one-line refusals for everything else.

#include "platform/user/command_line_options.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Action = platform::ParsedCommandLine::Action;

// Fills the handler field of the option. Parsing reports the option and its value, and these tests
// never run the handler.
int ignoreOption(HINSTANCE, std::string_view) { return 0; }

// The text on|off is both what the usage shows and the list of accepted values; a refusal spells
// it as "on or off".
constexpr std::array<platform::ProgramOption, 1> Options{{{"autostart", "on|off", "start at login", &ignoreOption}}};
constexpr platform::CommandLineSyntax Syntax{
    .programName = "kelvane", .version = "2.0", .summary = "A launcher.", .options = Options, .epilogue = "Files.\n"};

platform::ParsedCommandLine parse(const std::vector<const char*>& arguments)
{
    return platform::ParseCommandLine(arguments, Syntax);
}

// One command line and its expected outcome. Which of the last two members counts depends on the
// action, so rows leave the others empty.
struct Case {
    std::vector<const char*> arguments;
    Action action;
    std::string valueOrProblem;                // the option's value, or the refusal's text
    std::vector<std::string> toolkitArguments; // when the program runs
};

TEST(CommandLineOptions, ReadsEachKindOfArgument)
{
    // Arguments are taken from left to right: --help before --bogus shows the help, while the
    // other order is refused. A repeated program option takes its last value. -display takes the
    // next argument whatever it is, even --help, and is refused when none follows. Names must
    // match whole, so -displayx is unknown, and -style=fusion is accepted although
    // -platform=offscreen is not. A lone -- ends the options and is not passed on; anything after
    // it is an operand, which this program refuses.
    const std::vector<Case> cases{
        {{}, Action::Run, "", {}},
        {{"--help"}, Action::ShowHelp, "", {}},
        {{"--version"}, Action::ShowVersion, "", {}},
        {{"--bogus", "--help"}, Action::Refuse, "unrecognized option '--bogus'", {}},
        {{"--help", "--bogus"}, Action::ShowHelp, "", {}},
        {{"--autostart", "on"}, Action::RunOption, "on", {}},
        {{"--autostart=off"}, Action::RunOption, "off", {}},
        {{"--autostart", "on", "--autostart", "off"}, Action::RunOption, "off", {}},
        {{"--autostart"}, Action::Refuse, "option '--autostart' requires an argument", {}},
        {{"--autostart", "maybe"}, Action::Refuse, "invalid argument 'maybe' for '--autostart' (use on or off)", {}},
        {{"--autostart="}, Action::Refuse, "invalid argument '' for '--autostart' (use on or off)", {}},
        {{"-display", ":3", "-platform", "xcb"}, Action::Run, "", {"-display", ":3", "-platform", "xcb"}},
        {{"--display", ":3", "-reverse", "-style=fusion"}, Action::Run, "",
            {"--display", ":3", "-reverse", "-style=fusion"}},
        {{"-display", "--help"}, Action::Run, "", {"-display", "--help"}},
        {{"-display"}, Action::Refuse, "option '-display' requires an argument", {}},
        {{"-displayx", ":3"}, Action::Refuse, "unrecognized option '-displayx'", {}},
        {{"-platform=offscreen"}, Action::Refuse, "unrecognized option '-platform=offscreen'", {}},
        {{"-h"}, Action::Refuse, "unrecognized option '-h'", {}},
        {{"--"}, Action::Run, "", {}},
        {{"--", "--help"}, Action::Refuse, "unexpected argument '--help'", {}},
        {{"notes.txt"}, Action::Refuse, "unexpected argument 'notes.txt'", {}},
        {{"-"}, Action::Refuse, "unexpected argument '-'", {}},
    };
    for (const Case& c : cases) {
        // Joined for the trace, so that a failure shows which command line was being parsed.
        std::string shown;
        for (const char* argument : c.arguments)
            shown += std::string(" ") + argument;
        SCOPED_TRACE("arguments:" + shown);
        const auto parsed = parse(c.arguments);
        // The action is checked first because it decides which result field has a meaning; the
        // help and version actions have none to compare.
        EXPECT_EQ(parsed.action, c.action);
        if (c.action == Action::RunOption) {
            EXPECT_EQ(parsed.value, c.valueOrProblem);
        } else if (c.action == Action::Refuse) {
            EXPECT_EQ(parsed.problem, c.valueOrProblem);
        } else if (c.action == Action::Run) {
            EXPECT_EQ(parsed.toolkitArguments, c.toolkitArguments);
        }
    }
}

TEST(CommandLineOptions, UsageListsEveryOptionAlignedAndTheToolkitOptions)
{
    const std::string usage = platform::UsageText(Syntax);
    EXPECT_TRUE(usage.starts_with("Usage: kelvane [OPTION]...\nA launcher.\n")) << usage;
    // The widest entry, --autostart on|off, has 18 characters and two blanks after it, so
    // descriptions start 20 characters after the indent. --help has 6 and is therefore padded with
    // 14.
    EXPECT_NE(usage.find("  --autostart on|off  start at login\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("  --help              show this help and exit\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("-display NAME"), std::string::npos) << usage;
    // The epilogue starts on its own line and ends the text, after the toolkit's options.
    EXPECT_TRUE(usage.ends_with("\nFiles.\n")) << usage;
}

} // namespace
