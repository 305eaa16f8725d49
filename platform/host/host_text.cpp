/*
 * Converts text between UTF-8 and the toolkit's UTF-16 one character at a time. ToHostText splits
 * characters above U+FFFF into surrogate pairs, and FromHostText joins them again and encodes the
 * result through appendUtf8. The overload that takes the original text converts it forward to see
 * whether anything changed.
 */
#include "platform/host/host_text.h"

#include "platform/base/text.h"

namespace platform::host {
namespace {

// Picks the length by range, then puts six bits in each trailing byte: U+20AC takes three bytes,
// E2 82 AC. Surrogates are not checked here, so the caller must replace them first.
void appendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

QString ToHostText(std::string_view text)
{
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (std::size_t at = 0; at < text.size();) {
        const TextCharacter character = CharacterAt(text, at);
        if (QChar::requiresSurrogates(character.codePoint)) {
            result.append(QChar(QChar::highSurrogate(character.codePoint)));
            result.append(QChar(QChar::lowSurrogate(character.codePoint)));
        } else {
            result.append(QChar(static_cast<char16_t>(character.codePoint)));
        }
        at += character.length;
    }
    return result;
}

std::string FromHostText(const QString& text)
{
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar unit = text.at(at);
        // The bounds test comes before the look at the next unit, so a high surrogate at the very
        // end counts as a lone one.
        if (unit.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
            appendUtf8(result, QChar::surrogateToUcs4(unit, text.at(at + 1)));
            ++at;
        } else {
            appendUtf8(result, unit.isSurrogate() ? char32_t{0xFFFD} : char32_t{unit.unicode()});
        }
    }
    return result;
}

std::string FromHostText(const QString& text, std::string_view original)
{
    // Compared as UTF-16, because a lone byte E9 is shown as U+00E9 and would come back as the two
    // bytes C3 A9.
    if (text == ToHostText(original))
        return std::string(original);
    return FromHostText(text);
}

} // namespace platform::host
