#include "platform/shell/parameter_quoting.h"

#include <vector>

#include "platform/shell/parameter_splitting.h"

namespace platform {
namespace {

// Inside single quotes every character stands for itself but the single quote, which closes
// them: it is written as a closing quote, a double-quoted single quote and an opening quote.
void appendQuoted(std::string& text, std::string_view argument)
{
    text += '\'';
    for (const char character : argument) {
        if (character == '\'')
            text += "'\"'\"'";
        else
            text += character;
    }
    text += '\'';
}

} // namespace

std::string QuoteParameters(std::span<const std::string> arguments)
{
    std::string text;
    for (const std::string& argument : arguments) {
        if (!text.empty())
            text += ' ';
        appendQuoted(text, argument);
    }
    return text;
}

std::string AppendParameters(std::string_view parameters, std::span<const std::string> arguments)
{
    std::vector<std::string> words = SplitParameters(parameters);
    words.insert(words.end(), arguments.begin(), arguments.end());
    return QuoteParameters(words);
}

std::string QuotedProgram(std::string_view path)
{
    if (path.find_first_of(" \t") == std::string_view::npos)
        return std::string(path);
    return '"' + std::string(path) + '"';
}

} // namespace platform
