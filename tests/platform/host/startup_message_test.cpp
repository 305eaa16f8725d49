// The text of startup-notification messages: values that need quotes get them, with quotes and
// backslashes escaped, and every message reads back as it was written, as other clients write
// theirs too.
#include "platform/host/startup_message.h"

#include <gtest/gtest.h>

namespace {

using platform::host::FormatStartupMessage;
using platform::host::ParseStartupMessage;
using platform::host::StartupMessage;

TEST(StartupMessage, QuotesAndEscapesOnlyWhatNeedsIt)
{
    const StartupMessage message{"new",
        {{"ID", "kelvane-12-box-1_TIME345"}, {"NAME", "My \"Big\" App"}, {"BIN", "C:\\prog"}, {"ICON", ""},
            {"SCREEN", "0"}}};
    const std::string text = FormatStartupMessage(message);
    EXPECT_EQ(text, R"(new: ID=kelvane-12-box-1_TIME345 NAME="My \"Big\" App" BIN="C:\\prog" ICON="" SCREEN=0)");
    const auto back = ParseStartupMessage(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->type, message.type);
    EXPECT_EQ(back->values, message.values);
}

TEST(StartupMessage, ReadsWhatOtherClientsWrite)
{
    struct Case {
        const char* text;
        std::optional<std::string> id;
    };
    const Case cases[] = {
        {"remove: ID=abc", "abc"},
        {"remove:  ID=\"a b\"  ", "a b"},
        {"change: NAME=x ID=a\\ b\"c d\"", "a bc d"},
        {"remove:", std::nullopt},
        {"remove: NAME=x", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto message = ParseStartupMessage(c.text);
        ASSERT_TRUE(message.has_value()) << c.text;
        EXPECT_EQ(message->value("ID"), c.id) << c.text;
    }
    EXPECT_FALSE(ParseStartupMessage("no type here").has_value());
    EXPECT_FALSE(ParseStartupMessage(": ID=x").has_value());
}

} // namespace
