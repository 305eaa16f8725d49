// Quoting arguments into a parameter text: the splitting gives every argument back exactly,
// whatever it holds; appended arguments follow the stored parameters' own.
#include "platform/shell/parameter_quoting.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/shell/parameter_splitting.h"

namespace {

using Arguments = std::vector<std::string>;

const Arguments awkwardArguments = {
    "plain",
    "",
    "with a blank",
    " leading and trailing\t",
    "semi;colon and $HOME and ${x} and $(id) and `id`",
    "it's",
    "'",
    "''",
    R"("double" and "half)",
    R"(back\slash\ and\ "\"" and end\)",
    "new\nline",
    "* ? [a] ~ ~/x & | > < # !",
    "caf\xC3\xA9 \xE9\xFF",
};

TEST(QuoteParameters, SplitsBackIntoExactlyTheArguments)
{
    for (const std::string& argument : awkwardArguments) {
        const auto split = platform::SplitParameters(platform::QuoteParameters(Arguments{argument}));
        ASSERT_TRUE(split.has_value()) << argument;
        EXPECT_EQ(*split, Arguments{argument});
    }
    const auto split = platform::SplitParameters(platform::QuoteParameters(awkwardArguments));
    ASSERT_TRUE(split.has_value());
    EXPECT_EQ(*split, awkwardArguments);
    EXPECT_EQ(platform::QuoteParameters(Arguments{}), "");
}

TEST(AppendParameters, TheStoredParametersSplitAsBeforeFollowedByEachAddition)
{
    const Arguments added = {"/tmp/a file", "/tmp/x;$y 'z'"};
    for (const char* stored :
        {"", "  ", "-v", "-o 'out dir' --flag=\"a b\"", "tail\\", "a\\ b", "don't stop", "\"half open", "$HOME ; ls"}) {
        const auto expected = platform::SplitParameters(stored);
        const std::string composed = platform::AppendParameters(stored, added);
        if (!expected) {
            // A text the splitting refuses stays refused.
            EXPECT_EQ(composed, stored);
            continue;
        }
        Arguments arguments = *expected;
        arguments.insert(arguments.end(), added.begin(), added.end());
        const auto split = platform::SplitParameters(composed);
        ASSERT_TRUE(split.has_value()) << stored;
        EXPECT_EQ(*split, arguments) << stored;
    }
}

} // namespace
