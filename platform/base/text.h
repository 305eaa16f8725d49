#pragma once
// Small text helpers shared by the platform: characters of our UTF-8 text, fixed-buffer copies
// that cut on character boundaries, and ASCII-only case-insensitive compares.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// One character of our text: a well-formed UTF-8 sequence, or a single byte that begins none
// (a byte of an older single-byte text, which counts and shows as the Latin-1 character it is).
struct TextCharacter {
    char32_t codePoint = 0; // for a lone byte, the byte's value
    std::size_t length = 1; // in bytes
    bool isUtf8 = true;     // false for a lone byte
};

// The character that starts at byte at (below text.size()).
TextCharacter CharacterAt(std::string_view text, std::size_t at);

// Whether bytes begin a well-formed UTF-8 sequence that further bytes would complete.
bool IsIncompleteCharacter(std::string_view bytes);

std::size_t CountCharacters(std::string_view text);
// How many of text's bytes are the given one.
std::size_t CountBytes(std::string_view text, char byte);

// The longest beginning of text of at most maxBytes bytes, resp. maxCharacters characters,
// that ends on a character boundary.
std::string_view CutToBytes(std::string_view text, std::size_t maxBytes);
std::string_view CutToCharacters(std::string_view text, std::size_t maxCharacters);

// Copies at most size - 1 bytes, cut on a character boundary, and a NUL into buffer; returns
// the bytes copied.
int CopyToBuffer(std::string_view text, char* buffer, int size);

// Case folding by the ASCII rule: only 'A' to 'Z' and 'a' to 'z' change, whatever the locale,
// so that no byte of a multi-byte character is ever touched.
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

} // namespace platform
