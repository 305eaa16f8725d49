// The one pair of conversions between our UTF-8 text and the toolkit's: well-formed text both
// ways byte for byte, lone bytes shown as Latin-1 and given back as they were while unedited.

#include "platform/host/host_text.h"

#include <string>

#include <QString>
#include <gtest/gtest.h>

namespace {

using platform::host::FromHostText;
using platform::host::ToHostText;

TEST(HostText, TextInEveryScriptGoesThereAndBackByteForByte)
{
    const std::string texts[] = {
        "Caf\xC3\xA9 cr\xC3\xA8me",                                                            // Latin
        "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1",                                            // Greek
        "/home/\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC\xD1\x8B/calc", // Cyrillic path
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",                                                // CJK
        "\xF0\x9F\x9A\x80 launch", // an emoji, outside the basic plane
        "",
    };
    for (const std::string& text : texts) {
        const QString shown = ToHostText(text);
        EXPECT_EQ(shown, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) << text;
        EXPECT_EQ(FromHostText(shown), text);
    }
}

TEST(HostText, BytesThatAreNotUtf8ShowAsLatin1AndComeBackWhileUnedited)
{
    const std::string latin1 = "Caf\xE9 \xC4rger";
    const QString shown = ToHostText(latin1);
    EXPECT_EQ(shown, QStringLiteral(u"Café Ärger"));
    EXPECT_EQ(FromHostText(shown, latin1), latin1) << "unedited: the same bytes";
    EXPECT_EQ(FromHostText(shown + u'!', latin1), "Caf\xC3\xA9 \xC3\x84rger!") << "edited: UTF-8";
    EXPECT_EQ(FromHostText(shown), "Caf\xC3\xA9 \xC3\x84rger");

    const std::string cutShort = "\xE6\x97 and \x80";
    EXPECT_EQ(ToHostText(cutShort).size(), 8);
    EXPECT_EQ(FromHostText(ToHostText(cutShort), cutShort), cutShort);
}

TEST(HostText, ALoneSurrogateBecomesTheReplacementCharacter)
{
    QString text = QStringLiteral("a");
    text.append(QChar(0xD83D));
    text.append(u'b');
    EXPECT_EQ(FromHostText(text),
        "a\xEF\xBF\xBD"
        "b");
}

} // namespace
