#pragma once
// One line of a profile file as it is held in memory: its text where it lies (the file's text
// as read, or the block a change laid it out in), where its key and value stand in it, and its
// own line break when it is not the file's.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

enum class ProfileLineBreak : std::uint8_t { file, lf, crlf };

struct ProfileLine {
    std::string_view text{}; // the line without its line break
    ProfileLineBreak lineBreak = ProfileLineBreak::file;
    std::uint32_t keyStart = 0;
    std::uint32_t keyLength = 0;
    std::uint32_t valueStart = 0;
    std::uint32_t valueLength = 0;
    bool isEntry = false;
    bool erased = false;
    // How many bytes of its own break (1: LF, 2: CR LF) follow text where it lies, 0 when none
    // is known to: lines that lie one after the other with their breaks are laid out in one copy.
    std::uint8_t breakAfter = 0;

    std::string_view key() const { return text.substr(keyStart, keyLength); }
    std::string_view value() const { return text.substr(valueStart, valueLength); }
};

// The line of an entry laid out as "key=value", its key the first keyLength bytes; breakAfter
// as ProfileLine tells.
inline ProfileLine ProfileEntryLine(std::string_view text, std::size_t keyLength, std::uint8_t breakAfter = 0)
{
    return {
        .text = text,
        .keyStart = 0,
        .keyLength = static_cast<std::uint32_t>(keyLength),
        .valueStart = static_cast<std::uint32_t>(keyLength + 1),
        .valueLength = static_cast<std::uint32_t>(text.size() - keyLength - 1),
        .isEntry = true,
        .breakAfter = breakAfter,
    };
}

} // namespace platform
