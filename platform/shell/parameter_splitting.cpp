#include "platform/shell/parameter_splitting.h"

namespace platform {
namespace {

bool isSeparator(char character) { return character == ' ' || character == '\t'; }

bool escapableInDoubleQuotes(char character)
{
    return character == '$' || character == '`' || character == '"' || character == '\\' || character == '\n';
}

} // namespace

std::optional<std::vector<std::string>> SplitParameters(std::string_view text)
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
        } else if (character == '\'') {
            const auto closing = text.find('\'', position);
            if (closing == std::string_view::npos)
                return std::nullopt;
            current.append(text.substr(position, closing - position));
            position = closing + 1;
            inWord = true;
        } else if (character == '"') {
            bool closed = false;
            while (position < text.size()) {
                const char quoted = text[position++];
                if (quoted == '"') {
                    closed = true;
                    break;
                }
                if (quoted == '\\' && position < text.size() && escapableInDoubleQuotes(text[position])) {
                    if (text[position] != '\n')
                        current += text[position];
                    ++position;
                } else {
                    current += quoted;
                }
            }
            if (!closed)
                return std::nullopt;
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
