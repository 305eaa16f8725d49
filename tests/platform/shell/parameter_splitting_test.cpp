/*
 * Checks how a parameter text is cut into arguments, using tables of texts and the lists expected
 * from them. Blanks, quotes and backslashes are interpreted as a shell would, while variables,
 * patterns, substitutions and operators stay literal text. The second table covers quotes that
 * find no partner, which are kept as characters instead of making the text an error.
 */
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
    // Inside double quotes a backslash goes only before $, `, ", another backslash or a newline,
    // so \a keeps it; outside them \a becomes a. That is why an unquoted C:\WINDOWS\NOTEPAD.EXE
    // loses its separators. Quoted and bare pieces that touch form one argument, and an empty pair
    // of quotes still gives an empty one.
    const SplitCase cases[] = {
        {"", {}},
        {" \t ", {}},
        {" /X", {"/X"}},
        {"A B", {"A", "B"}},
        {"a\t\tb  ", {"a", "b"}},
        {"README.TXT", {"README.TXT"}},
        {R"("a b" 'c d' $HOME *.txt ; | > e\ f)", {"a b", "c d", "$HOME", "*.txt", ";", "|", ">", "e f"}},
        {"~ ~/x `id` $(id) ${HOME} a&&b 2>&1 <in", {"~", "~/x", "`id`", "$(id)", "${HOME}", "a&&b", "2>&1", "<in"}},
        {R"(a"b c"d'e f'g)", {"ab cde fg"}},
        {R"("" '' x)", {"", "", "x"}},
        {R"('a\b' 'it"s')", {R"(a\b)", R"(it"s)"}},
        {R"("\$ \` \" \\ \a \n")", {R"($ ` " \ \a \n)"}},
        {R"(\a\"\'\\ \$x)", {R"(a"'\)", "$x"}},
        {"tail\\", {"tail\\"}},
        {"joined\\\nline \"in\\\nside\"", {"joinedline", "inside"}},
        {"C:\\WINDOWS\\NOTEPAD.EXE", {"C:WINDOWSNOTEPAD.EXE"}},
    };
    for (const auto& [text, arguments] : cases)
        EXPECT_EQ(platform::SplitParameters(text), arguments) << text;
}

TEST(SplitParameters, TakesAQuoteWithoutAPartnerAsAnOrdinaryCharacter)
{
    // Two apostrophes in different words do pair up: in it's Bob's the quoted piece is "s Bob", so
    // the blank inside it does not separate and one argument, its Bobs, results.
    const SplitCase cases[] = {
        {"don't stop", {"don't", "stop"}},
        {"\"half open", {"\"half", "open"}},
        {"'open", {"'open"}},
        {"a \"open", {"a", "\"open"}},
        {"done 'x' 'y", {"done", "x", "'y"}},
        {"'a b' it's", {"a b", "it's"}},
        {"it's Bob's", {"its Bobs"}},
        {R"("a b" "c)", {"a b", "\"c"}},
        {R"(x "it's" "y)", {"x", "it's", "\"y"}},
        // The quote at the end is escaped, so the first one has no partner; outside quotes the
        // backslash then keeps that last quote.
        {R"("escaped\")", {R"("escaped")"}},
        {"\"", {"\""}},
        {"'", {"'"}},
    };
    for (const auto& [text, arguments] : cases)
        EXPECT_EQ(platform::SplitParameters(text), arguments) << text;
}

} // namespace
