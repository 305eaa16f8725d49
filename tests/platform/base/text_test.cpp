// Characters of our UTF-8 text, cuts on character boundaries, and case folding by the ASCII rule.

#include "platform/base/text.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace {

// Each case reads only the character at offset 0. For a well-formed sequence codePoint is the
// decoded value and length its number of bytes. For anything else codePoint is the first byte's
// own value, length is 1 and isUtf8 is false, so a reader that steps by length goes on at the very
// next byte. In the case "\xE9t\xE9" the first byte would need continuation bytes, but a "t"
// follows, so it stands alone as 0xE9.
TEST(TextCharacters, WellFormedSequencesAreOneCharacterAndEveryOtherByteIsOneOfItsOwn)
{
    struct Case {
        std::string text;
        char32_t codePoint;
        std::size_t length;
        bool isUtf8;
    };
    const Case cases[] = {
        {"A", U'A', 1, true},
        {"\xC3\xA9", U'\u00E9', 2, true},             // é
        {"\xCE\xA9", U'\u03A9', 2, true},             // Ω
        {"\xD0\x9F", U'\u041F', 2, true},             // П
        {"\xE6\x97\xA5", U'\u65E5', 3, true},         // 日
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4, true}, // an emoji
        {"\xE9t\xE9", 0xE9, 1, false},                // Latin-1 é: a lone byte
        {"\xE6\x97", 0xE6, 1, false},                 // a character cut short
        {"\x80", 0x80, 1, false},                     // a continuation byte alone
        {"\xC0\x80", 0xC0, 1, false},                 // an overlong NUL
        {"\xE0\x80\x80", 0xE0, 1, false},             // an overlong form of three bytes
        {"\xED\xA0\x80", 0xED, 1, false},             // a surrogate
        {"\xF4\x90\x80\x80", 0xF4, 1, false},         // above U+10FFFF
        {"\xFF", 0xFF, 1, false},
    };
    for (const Case& c : cases) {
        const platform::TextCharacter character = platform::CharacterAt(c.text, 0);
        EXPECT_EQ(character.codePoint, c.codePoint) << c.text;
        EXPECT_EQ(character.length, c.length) << c.text;
        EXPECT_EQ(character.isUtf8, c.isUtf8) << c.text;
    }
    // The count runs: four for "Café", one space, five for "Ωmega", another space, then one each
    // for 日 and the emoji, which makes 13 although the text has more bytes.
    EXPECT_EQ(platform::CountCharacters("Caf\xC3\xA9 \xCE\xA9mega \xE6\x97\xA5\xF0\x9F\x98\x80"), 13u);
    EXPECT_EQ(platform::CountCharacters("Caf\xE9"), 4u) << "a Latin-1 byte counts as one character";
}

TEST(TextCharacters, AnIncompleteCharacterIsTheBeginningOfAWellFormedOne)
{
    // 0xE6 leads a sequence of three bytes, so one or two of them are still a beginning. 0xF0
    // leads four, so three are.
    EXPECT_TRUE(platform::IsIncompleteCharacter("\xE6"));
    EXPECT_TRUE(platform::IsIncompleteCharacter("\xE6\x97"));
    EXPECT_TRUE(platform::IsIncompleteCharacter("\xF0\x9F\x98"));
    EXPECT_FALSE(platform::IsIncompleteCharacter("\xE6\x97\xA5")) << "complete";
    EXPECT_FALSE(platform::IsIncompleteCharacter("a"));
    EXPECT_FALSE(platform::IsIncompleteCharacter("\x80"));
    // After 0xE0 a well-formed second byte is at least 0xA0, so no byte added after 0x80 can
    // complete this one.
    EXPECT_FALSE(platform::IsIncompleteCharacter("\xE0\x80")) << "can only become an overlong form";
    // The byte after the lead is no continuation byte, so the sequence is already broken, not
    // merely unfinished.
    EXPECT_FALSE(platform::IsIncompleteCharacter("\xE6x"));
    EXPECT_FALSE(platform::IsIncompleteCharacter(""));
}

TEST(TextCuts, EveryCutFallsOnACharacterBoundary)
{
    // One limit serves both cuts, as bytes for byBytes and as characters for byCharacters. With
    // Ωμέγα and a limit of 3, a cut after three bytes would split μ, so the byte cut goes back to
    // the two bytes of Ω, while the character cut keeps three characters, which are six bytes.
    struct Case {
        std::string text;
        std::size_t limit;
        std::string byBytes;
        std::string byCharacters;
    };
    const Case cases[] = {
        {"Notepad", 4, "Note", "Note"},
        {"Caf\xC3\xA9", 4, "Caf", "Caf\xC3\xA9"},
        {"\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1", 3, "\xCE\xA9", "\xCE\xA9\xCE\xBC\xCE\xAD"}, // Ωμέγα
        {"\xD0\x9F\xD1\x80\xD0\xBE", 5, "\xD0\x9F\xD1\x80", "\xD0\x9F\xD1\x80\xD0\xBE"},         // Про
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 5, "\xE6\x97\xA5", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"}, // 日本語
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x81", 7, "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80\xF0\x9F\x98\x81"},
        {"Caf\xE9s", 4, "Caf\xE9", "Caf\xE9"}, // a Latin-1 byte is a character of its own
        {"a\xE6\x97", 2, "a\xE6", "a\xE6"},    // so are the bytes of a character cut short
        {"\xE6\x97\xA5", 0, "", ""},
        {"short", 99, "short", "short"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::CutToBytes(c.text, c.limit), c.byBytes) << c.text << " " << c.limit;
        EXPECT_EQ(platform::CutToCharacters(c.text, c.limit), c.byCharacters) << c.text << " " << c.limit;
        char buffer[128];
        // The size passed is one more than the limit, because the buffer also has to hold the
        // terminating NUL. A limit of 0 therefore gives a buffer of one byte that holds nothing
        // else, and the copy must match CutToBytes at the same limit.
        const int copied = platform::CopyToBuffer(c.text, buffer,
            static_cast<int>(std::min<std::size_t>(c.limit + 1, sizeof buffer)));
        // The buffer starts uninitialised, so reading it as a C string also depends on the copy
        // having written the NUL. The returned count leaves that NUL out.
        EXPECT_EQ(std::string(buffer), c.byBytes) << c.text << " " << c.limit;
        EXPECT_EQ(copied, static_cast<int>(c.byBytes.size()));
    }
}

// Counted a block at a time: the bytes at either side of a block's end, in the part after the
// last whole block, and bytes above 127 all count.
TEST(TextCount, EveryByteCountsWhereverItStands)
{
    struct Case {
        std::string text;
        char byte;
        std::size_t expected;
    };
    std::string blocks(200, 'a');
    // These are the first and last bytes and the positions on either side of multiples of 64. As
    // 200 is three times 64 plus 8, position 199 lies in the remainder. Seven newlines leave 193
    // of the letters.
    for (const std::size_t at : {0, 63, 64, 127, 128, 191, 199})
        blocks[at] = '\n';
    // The last case has more than 255 matches, so a tally kept in a single byte would wrap around
    // unless it were emptied in time.
    const Case cases[] = {
        {"", '\n', 0},
        {"a\nb\n", '\n', 2},
        {blocks, '\n', 7},
        {blocks, 'a', 193},
        {std::string(64, '\xFF'), '\xFF', 64},
        {std::string(255, '\n') + std::string(300, '\n'), '\n', 555},
    };
    for (const auto& [text, byte, expected] : cases)
        EXPECT_EQ(platform::CountBytes(text, byte), expected) << text.size() << " bytes";
}

TEST(TextCase, OnlyAsciiLettersFold)
{
    EXPECT_TRUE(platform::EqualsIgnoringCase("Applications", "APPLICATIONS"));
    EXPECT_TRUE(platform::EqualsIgnoringCase("kelvane.INI", "Kelvane.ini"));
    // The second bytes, 0x89 and 0xA9, differ by 0x20 just as "A" and "a" do, so folding has to
    // test for the range of letters and not merely ignore that bit.
    EXPECT_FALSE(platform::EqualsIgnoringCase("\xC3\x89", "\xC3\xA9")) << "É and é are different names";
    EXPECT_FALSE(platform::EqualsIgnoringCase("\xC4", "\xE4")) << "Latin-1 Ä and ä too";
    // These two also differ by 0x20, and each stands directly before the letters, so a range that
    // began one too early would make them equal.
    EXPECT_FALSE(platform::EqualsIgnoringCase("@", "`"));
    const platform::CaseInsensitiveLess less;
    // Neither is less than the other, which makes the two spellings one key in a container ordered
    // by this comparison.
    EXPECT_FALSE(less("abc", "ABC"));
    EXPECT_FALSE(less("ABC", "abc"));
    // The bytes have to be compared as unsigned values: where char is signed, 0xC3 is negative and
    // would sort before "Z".
    EXPECT_TRUE(less("Z", "\xC3\xA9")) << "bytes above ASCII sort after it";
}

} // namespace
