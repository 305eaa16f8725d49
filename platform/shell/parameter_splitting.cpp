#include "platform/shell/parameter_splitting.h"

namespace platform {
namespace {

bool isSeparator(char character) { return character == ' ' || character == '\t'; }

bool escapableInDoubleQuotes(char character)
{
    return character == '$' || character == '`' || character == '"' || character == '\\' || character == '\n';
}

bool escapesInDoubleQuotes(std::string_view text, std::size_t at)
{
    return text[at] == '\\' && at + 1 < text.size() && escapableInDoubleQuotes(text[at + 1]);
}

// The position of the double quote that closes one opened just before from, or npos.
std::size_t closingDoubleQuote(std::string_view text, std::size_t from)
{
    for (std::size_t at = from; at < text.size(); ++at) {
        if (text[at] == '"')
            return at;
        if (escapesInDoubleQuotes(text, at))
            ++at;
    }
    return std::string_view::npos;
}

} // namespace

std::vector<std::string> SplitParameters(std::string_view text)
{
    std::vector<std::string> arguments;
    std::string current;
    // A pair of empty quotes is an argument of its own, so a word exists once anything of it is seen.
    bool inWord = false;
    std::size_t position = 0;
    const auto endWord = [&] {
        if (inWord)
            arguments.push_back(std::move(current));
        current.clear();
        inWord = false;
    };

    while (position < text.size()) {
        const char character = text[position++];
        if (isSeparator(character)) {
            endWord();
        } else if (character == '\'' && text.find('\'', position) != std::string_view::npos) {
            const auto closing = text.find('\'', position);
            current.append(text.substr(position, closing - position));
            position = closing + 1;
            inWord = true;
        } else if (character == '"' && closingDoubleQuote(text, position) != std::string_view::npos) {
            const auto closing = closingDoubleQuote(text, position);
            for (; position < closing; ++position) {
                // An escaped newline joins the lines and leaves nothing.
                if (escapesInDoubleQuotes(text, position) && text[++position] == '\n')
                    continue;
                current += text[position];
            }
            position = closing + 1;
            inWord = true;
        } else if (character == '\\') {
            // A backslash at the very end has nothing to escape and stays as it is.
            if (position == text.size()) {
                current += character;
                inWord = true;
            } else if (text[position] == '\n') {
                ++position;
            } else {
                current += text[position++];
                inWord = true;
            }
        } else {
            current += character;
            inWord = true;
        }
    }
    endWord();
    return arguments;
}

} // namespace platform
