/*
 * Writes startup messages as text and reads them back. The two directions mirror each other: what
 * the writer quotes and escapes, the parser undoes, so a change to the quoting in one needs the
 * same change in the other.
 */
#include "platform/host/startup_message.h"

namespace platform::host {
namespace {

bool needsQuotes(std::string_view value)
{
    return value.empty() || value.find_first_of(" \t\"\\") != std::string_view::npos;
}

bool isBlank(char character) { return character == ' ' || character == '\t'; }

} // namespace

// When a key occurs more than once, the first one counts.
std::optional<std::string> StartupMessage::value(std::string_view key) const
{
    for (const auto& [name, text] : values)
        if (name == key)
            return text;
    return std::nullopt;
}

std::string FormatStartupMessage(const StartupMessage& message)
{
    std::string text = message.type + ":";
    for (const auto& [key, value] : message.values) {
        text.append(" ").append(key).append("=");
        if (!needsQuotes(value)) {
            text += value;
            continue;
        }
        text += '"';
        for (const char character : value) {
            // Inside the quotes, C:\my dir becomes C:\\my dir.
            if (character == '"' || character == '\\')
                text += '\\';
            text += character;
        }
        text += '"';
    }
    return text;
}

std::optional<StartupMessage> ParseStartupMessage(std::string_view text)
{
    const auto colon = text.find(':');
    // The type must be one word: in "new ID=a:b" the first colon comes after a space, so the text
    // is refused.
    if (colon == std::string_view::npos || colon == 0 || text.substr(0, colon).find(' ') != std::string_view::npos)
        return std::nullopt;
    StartupMessage message{std::string(text.substr(0, colon)), {}};
    std::size_t at = colon + 1;
    for (;;) {
        while (at < text.size() && isBlank(text[at]))
            ++at;
        if (at >= text.size())
            return message;
        const auto equals = text.find('=', at);
        // A trailing word without an equals sign is dropped, and the pairs before it are kept.
        if (equals == std::string_view::npos)
            return message;
        std::string key(text.substr(at, equals - at));
        std::string value;
        // A value may be quoted in parts (A"b c"d); a backslash takes the next character as it is.
        bool quoted = false;
        // Stops at the first blank outside quotes, so A"b c"d gives Ab cd. An unclosed quote runs
        // to the end of the text, and a backslash as the very last character is kept as it is.
        for (at = equals + 1; at < text.size() && (quoted || !isBlank(text[at])); ++at) {
            if (text[at] == '"')
                quoted = !quoted;
            else if (text[at] == '\\' && at + 1 < text.size())
                value += text[++at];
            else
                value += text[at];
        }
        message.values.emplace_back(std::move(key), std::move(value));
    }
}

} // namespace platform::host
