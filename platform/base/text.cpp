#include "platform/base/text.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

unsigned byteAt(std::string_view text, std::size_t at) { return static_cast<unsigned char>(text[at]); }

bool isContinuation(unsigned byte) { return (byte & 0xC0) == 0x80; }

// How far the bytes from at go along the well-formed sequence their first byte begins, as
// Unicode defines those: no overlong forms, no surrogates, nothing above U+10FFFF.
struct SequenceScan {
    std::size_t wanted = 0;  // the sequence's length; 0 when the byte begins none
    std::size_t matched = 0; // bytes that fit it, up to the first that does not or the end
    char32_t codePoint = 0;
};

SequenceScan scanSequence(std::string_view text, std::size_t at)
{
    const unsigned lead = byteAt(text, at);
    SequenceScan scan;
    // The allowed range of the second byte depends on the lead byte.
    unsigned low = 0x80, high = 0xBF;
    if (lead < 0x80)
        return SequenceScan{1, 1, lead};
    if (lead >= 0xC2 && lead <= 0xDF) {
        scan = SequenceScan{2, 1, lead & 0x1Fu};
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        scan = SequenceScan{3, 1, lead & 0x0Fu};
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        scan = SequenceScan{4, 1, lead & 0x07u};
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return scan;
    }
    for (; scan.matched < scan.wanted && at + scan.matched < text.size(); ++scan.matched) {
        const unsigned byte = byteAt(text, at + scan.matched);
        if (scan.matched == 1 ? byte < low || byte > high : !isContinuation(byte))
            break;
        scan.codePoint = (scan.codePoint << 6) | (byte & 0x3F);
    }
    return scan;
}

} // namespace

TextCharacter CharacterAt(std::string_view text, std::size_t at)
{
    const SequenceScan scan = scanSequence(text, at);
    if (scan.wanted != 0 && scan.matched == scan.wanted)
        return TextCharacter{scan.codePoint, scan.wanted, true};
    return TextCharacter{static_cast<unsigned char>(text[at]), 1, false};
}

bool IsIncompleteCharacter(std::string_view bytes)
{
    if (bytes.empty())
        return false;
    const SequenceScan scan = scanSequence(bytes, 0);
    return scan.matched == bytes.size() && bytes.size() < scan.wanted;
}

std::size_t CountCharacters(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CharacterAt(text, at).length)
        ++count;
    return count;
}

std::size_t CountBytes(std::string_view text, char byte)
{
    // Counted a block of a fixed size at a time, which the compiler turns into vector code: a
    // settings save counts the line breaks of a text of megabytes (its speed goal against a
    // plain synced write), and a loop over the whole text goes a byte at a time.
    constexpr std::size_t block = 64;
    std::size_t count = 0;
    std::size_t at = 0;
    for (; at + block <= text.size(); at += block) {
        unsigned char inBlock = 0;
        for (std::size_t offset = 0; offset < block; ++offset)
            inBlock += text[at + offset] == byte ? 1 : 0;
        count += inBlock;
    }
    for (; at < text.size(); ++at)
        count += text[at] == byte ? 1 : 0;
    return count;
}

std::string_view CutToBytes(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + CharacterAt(text, end).length;
        if (next > maxBytes)
            break;
        end = next;
    }
    return text.substr(0, end);
}

std::string_view CutToCharacters(std::string_view text, std::size_t maxCharacters)
{
    std::size_t end = 0;
    for (std::size_t count = 0; end < text.size() && count < maxCharacters; ++count)
        end += CharacterAt(text, end).length;
    return text.substr(0, end);
}

int CopyToBuffer(std::string_view text, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    const auto copied = CutToBytes(text, static_cast<std::size_t>(size - 1));
    // std::copy: an empty text's data() may be null, which memcpy must not be given.
    std::copy(copied.begin(), copied.end(), buffer);
    buffer[copied.size()] = '\0';
    return static_cast<int>(copied.size());
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(AsciiLower(x)) < static_cast<unsigned char>(AsciiLower(y));
    });
}

} // namespace platform
