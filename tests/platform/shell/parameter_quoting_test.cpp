// Quoting arguments into a parameter text: the splitting gives every argument back exactly,
// whatever it holds; appended arguments follow the stored parameters' own.
#include "platform/shell/parameter_quoting.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/shell/parameter_splitting.h"

namespace {

using Arguments = std::vector<std::string>;

// Covers an empty argument, blanks at either end, both kinds of quote, trailing backslashes, shell
// characters, a newline and bytes that are not valid UTF-8, since quoting has to keep them all
// byte for byte.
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
    // Alone first, so that a failure points at one argument; the whole list then checks that
    // neighbours stay apart.
    for (const std::string& argument : awkwardArguments)
        EXPECT_EQ(platform::SplitParameters(platform::QuoteParameters(Arguments{argument})), Arguments{argument});
    EXPECT_EQ(platform::SplitParameters(platform::QuoteParameters(awkwardArguments)), awkwardArguments);
    EXPECT_EQ(platform::QuoteParameters(Arguments{}), "");
}

TEST(AppendParameters, TheStoredParametersSplitAsBeforeFollowedByEachAddition)
{
    const Arguments added = {"/tmp/a file", "/tmp/x;$y 'z'"};
    // Several stored texts end unfinished: a trailing backslash could escape the separating blank,
    // and a lone quote could pair with one in the additions, such as those around z.
    for (const char* stored :
        {"", "  ", "-v", "-o 'out dir' --flag=\"a b\"", "tail\\", "a\\ b", "don't stop", "\"half open", "$HOME ; ls"}) {
        // The stored text split on its own sets the expectation, so appending must not change how
        // its lone quotes and backslashes are read.
        Arguments arguments = platform::SplitParameters(stored);
        arguments.insert(arguments.end(), added.begin(), added.end());
        EXPECT_EQ(platform::SplitParameters(platform::AppendParameters(stored, added)), arguments) << stored;
    }
}

} // namespace
