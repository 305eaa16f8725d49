#include "platform/shell/parameter_splitting.h"

#include <gtest/gtest.h>

namespace {

using Arguments = std::vector<std::string>;

struct SplitCase {
    const char* text;
    Arguments arguments;
};

class SplitParametersTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitParametersTest, GivesTheArgumentsAProgramWouldGetFromAShell)
{
    const auto split = platform::SplitParameters(GetParam().text);
    ASSERT_TRUE(split.has_value());
    EXPECT_EQ(*split, GetParam().arguments);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitParametersTest,
    testing::Values(
        SplitCase { "", {} },
        SplitCase { " \t ", {} },
        SplitCase { " /X", { "/X" } },
        SplitCase { "A B", { "A", "B" } },
        SplitCase { "a\t\tb  ", { "a", "b" } },
        SplitCase { "README.TXT", { "README.TXT" } },
        SplitCase { R"("a b" 'c d' $HOME *.txt ; | > e\ f)",
            { "a b", "c d", "$HOME", "*.txt", ";", "|", ">", "e f" } },
        SplitCase { "~ ~/x `id` $(id) ${HOME} a&&b 2>&1 <in", { "~", "~/x", "`id`", "$(id)", "${HOME}", "a&&b", "2>&1", "<in" } },
        SplitCase { R"(a"b c"d'e f'g)", { "ab cde fg" } },
        SplitCase { R"("" '' x)", { "", "", "x" } },
        SplitCase { R"('a\b' 'it"s')", { R"(a\b)", R"(it"s)" } },
        SplitCase { R"("\$ \` \" \\ \a \n")", { R"($ ` " \ \a \n)" } },
        SplitCase { R"(\a\"\'\\ \$x)", { R"(a"'\)", "$x" } },
        SplitCase { "tail\\", { "tail\\" } },
        SplitCase { "joined\\\nline \"in\\\nside\"", { "joinedline", "inside" } },
        SplitCase { "C:\\WINDOWS\\NOTEPAD.EXE", { "C:WINDOWSNOTEPAD.EXE" } }));

TEST(SplitParameters, RefusesATextWithAnOpenQuote)
{
    for (const char* text : { "'open", "a \"open", R"("escaped\")", "done 'x' 'y" })
        EXPECT_FALSE(platform::SplitParameters(text).has_value()) << text;
}

} // namespace
