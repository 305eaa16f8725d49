#include "platform/shell/parameter_splitting.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Arguments = std::vector<std::string>;

struct SplitCase {
    const char* text;
    Arguments arguments;
};

TEST(SplitParameters, GivesTheArgumentsAProgramWouldGetFromAShell)
{
    const SplitCase cases[] = {
        { "", {} },
        { " \t ", {} },
        { " /X", { "/X" } },
        { "A B", { "A", "B" } },
        { "a\t\tb  ", { "a", "b" } },
        { "README.TXT", { "README.TXT" } },
        { R"("a b" 'c d' $HOME *.txt ; | > e\ f)",
            { "a b", "c d", "$HOME", "*.txt", ";", "|", ">", "e f" } },
        { "~ ~/x `id` $(id) ${HOME} a&&b 2>&1 <in", { "~", "~/x", "`id`", "$(id)", "${HOME}", "a&&b", "2>&1", "<in" } },
        { R"(a"b c"d'e f'g)", { "ab cde fg" } },
        { R"("" '' x)", { "", "", "x" } },
        { R"('a\b' 'it"s')", { R"(a\b)", R"(it"s)" } },
        { R"("\$ \` \" \\ \a \n")", { R"($ ` " \ \a \n)" } },
        { R"(\a\"\'\\ \$x)", { R"(a"'\)", "$x" } },
        { "tail\\", { "tail\\" } },
        { "joined\\\nline \"in\\\nside\"", { "joinedline", "inside" } },
        { "C:\\WINDOWS\\NOTEPAD.EXE", { "C:WINDOWSNOTEPAD.EXE" } },
    };
    for (const auto& [text, arguments] : cases) {
        const auto split = platform::SplitParameters(text);
        ASSERT_TRUE(split.has_value()) << text;
        EXPECT_EQ(*split, arguments) << text;
    }
}

TEST(SplitParameters, RefusesATextWithAnOpenQuote)
{
    for (const char* text : { "'open", "a \"open", R"("escaped\")", "done 'x' 'y" })
        EXPECT_FALSE(platform::SplitParameters(text).has_value()) << text;
}

} // namespace
