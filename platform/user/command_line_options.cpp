/*
 * Sorts a program's arguments in one pass from left to right and words its help text. An argument
 * is tried as "--", then as --help or --version, then as one of the program's own options, and
 * last as an option of the toolkit; what none of them takes is refused. The first refusal or
 * request for help ends the pass, so later arguments are not looked at. The result points into the
 * caller's syntax, whose options must outlive it.
 */
#include "platform/user/command_line_options.h"

#include <algorithm>

#include "platform/host/toolkit_start.h"

namespace platform {
namespace {

// Cuts at each bar: "on|off" gives on and off. An empty text gives one empty choice, not none. The
// views point into the option's own text.
std::vector<std::string_view> choicesOf(const ProgramOption& option)
{
    std::vector<std::string_view> choices;
    std::string_view rest = option.choices;
    for (auto bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
        choices.push_back(rest.substr(0, bar));
        rest.remove_prefix(bar + 1);
    }
    choices.push_back(rest);
    return choices;
}

// Joins the choices for a message: "a|b|c" becomes "a, b or c", and a single choice stands alone.
std::string choiceList(const ProgramOption& option)
{
    const auto choices = choicesOf(option);
    std::string list;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0)
            list += i + 1 == choices.size() ? " or " : ", ";
        list += choices[i];
    }
    return list;
}

ParsedCommandLine refusal(std::string problem)
{
    ParsedCommandLine parsed;
    parsed.action = ParsedCommandLine::Action::Refuse;
    parsed.problem = std::move(problem);
    return parsed;
}

// Names must match exactly, in case and length; null means that the program has no such option.
const ProgramOption* findOption(const CommandLineSyntax& syntax, std::string_view name)
{
    const auto found = std::find_if(syntax.options.begin(), syntax.options.end(),
        [name](const ProgramOption& option) { return option.name == name; });
    return found == syntax.options.end() ? nullptr : &*found;
}

} // namespace

ParsedCommandLine ParseCommandLine(std::span<const char* const> arguments, const CommandLineSyntax& syntax)
{
    using Action = ParsedCommandLine::Action;
    ParsedCommandLine parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // After "--" come only operands, and the programs take none.
        if (argument == "--") {
            if (i + 1 < arguments.size())
                return refusal("unexpected argument '" + std::string(arguments[i + 1]) + "'");
            break;
        }
        // The answer is a fresh result, so options and toolkit arguments gathered before it are
        // dropped.
        if (argument == "--help" || argument == "--version") {
            ParsedCommandLine answer;
            answer.action = argument == "--help" ? Action::ShowHelp : Action::ShowVersion;
            return answer;
        }
        if (argument.starts_with("--") && argument.size() > 2) {
            // For "--mode=on" the '=' is at 6, so 6 - 2 = 4 characters give "mode". Without '='
            // the count is huge and substr stops at the end of the text.
            const std::string_view named = argument.substr(2, argument.find('=') - 2);
            if (const ProgramOption* option = findOption(syntax, named)) {
                // "--mode=on" has 9 characters, more than 4 + 2, so its value is joined and starts
                // at 4 + 3 = 7. "--mode=" is joined too, with an empty value.
                const bool joined = argument.size() > named.size() + 2;
                if (!joined && i + 1 == arguments.size())
                    return refusal("option '--" + std::string(named) + "' requires an argument");
                const std::string value = joined ? std::string(argument.substr(named.size() + 3)) : arguments[++i];
                const auto choices = choicesOf(*option);
                if (std::find(choices.begin(), choices.end(), value) == choices.end())
                    return refusal("invalid argument '" + value + "' for '--" + std::string(named) + "' (use "
                        + choiceList(*option) + ")");
                // A repeated option replaces the earlier one, so the last one given is run.
                parsed.option = option;
                parsed.value = value;
                continue;
            }
        }
        switch (host::ClassifyToolkitOption(argument)) {
        case host::ToolkitOption::WithValue:
            if (i + 1 == arguments.size())
                return refusal("option '" + std::string(argument) + "' requires an argument");
            // The option and its value go on as two arguments, in the order given.
            parsed.toolkitArguments.emplace_back(argument);
            parsed.toolkitArguments.emplace_back(arguments[++i]);
            continue;
        case host::ToolkitOption::Flag: parsed.toolkitArguments.emplace_back(argument); continue;
        case host::ToolkitOption::Unknown: break;
        }
        // A lone "-" counts as an operand, not as an option.
        if (argument.starts_with('-') && argument != "-")
            return refusal("unrecognized option '" + std::string(argument) + "'");
        return refusal("unexpected argument '" + std::string(argument) + "'");
    }
    // The action is set only after the whole line has passed, so a later bad argument still
    // refuses it.
    if (parsed.option)
        parsed.action = Action::RunOption;
    return parsed;
}

std::string UsageText(const CommandLineSyntax& syntax)
{
    struct Line {
        std::string option;
        std::string_view description;
    };
    std::vector<Line> lines;
    for (const ProgramOption& option : syntax.options)
        lines.push_back({"--" + std::string(option.name) + " " + std::string(option.choices), option.description});
    lines.push_back({"--help", "show this help and exit"});
    lines.push_back({"--version", "show the name and version and exit"});
    // The widest option sets the description column. If that is "--version" with 9 characters,
    // "--help" gets 9 + 2 - 6 = 5 blanks.
    std::size_t width = 0;
    for (const Line& line : lines)
        width = std::max(width, line.option.size());

    std::string text = "Usage: " + std::string(syntax.programName) + " [OPTION]...\n";
    text += std::string(syntax.summary) + "\n\nOptions:\n";
    for (const Line& line : lines)
        text += "  " + line.option + std::string(width + 2 - line.option.size(), ' ') + std::string(line.description)
            + "\n";
    text += "\nQt's standard options (-display NAME, -platform NAME, -style NAME, ...) are passed on to Qt.\n";
    if (!syntax.epilogue.empty())
        text += "\n" + std::string(syntax.epilogue);
    return text;
}

} // namespace platform
