/*
 * Presents a script and the files it includes as one run of tokens, with the directives already
 * carried out. sources_ is a stack with the file being read at the back: include() pushes a file
 * and peek() pops it at its End token, so reading resumes behind the #include. take() relies on
 * peek() for all of this and only adds the step forward. #define values are worked out at the
 * definition and kept in defines_ for later lookups.
 */
#include "platform/resources/script_token_stream.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/resources/script_error.h"
#include "platform/resources/script_lexer.h"
#include "platform/resources/style_names.h"

namespace platform {
namespace {

std::optional<DWORD> ParseNumber(std::string_view text)
{
    while (!text.empty() && std::string_view("LlUu").find(text.back()) != std::string_view::npos)
        text.remove_suffix(1);
    // A leading zero does not mean octal: 010 is 10. from_chars accepts no 0x, so the prefix is
    // removed first, and 0x1FL gives 31.
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops at the first character it cannot use, so the end is compared to refuse
    // 12ab. The upper limit matters where unsigned long has 64 bits.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 0xFFFFFFFFul)
        return std::nullopt;
    return static_cast<DWORD>(value);
}

std::string_view Trimmed(std::string_view text)
{
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Splits "keyword rest" into the leading name and what follows it.
std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view text)
{
    text = Trimmed(text);
    const auto end = std::find_if(text.begin(), text.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; });
    const auto length = static_cast<std::size_t>(end - text.begin());
    return {text.substr(0, length), Trimmed(text.substr(length))};
}

} // namespace

ScriptTokenStream::ScriptTokenStream(std::string_view fileName, std::string_view text, ScriptFileLookup findFile)
    : findFile_(std::move(findFile))
{
    sources_.push_back({std::string(fileName), TokenizeScript(fileName, text)});
}

const ScriptToken& ScriptTokenStream::peek()
{
    for (;;) {
        Source& source = sources_.back();
        const ScriptToken& token = source.tokens[source.position];
        // The End of the main script is never popped, so it can be peeked and taken any number of
        // times.
        if (token.kind == TokenKind::End && sources_.size() > 1) {
            sources_.pop_back();
        } else if (token.kind == TokenKind::Directive) {
            // The step and the copy both come before the directive is handled, because an #include
            // adds to sources_, which may move its elements and leave source dangling. Stepping
            // first also keeps the directive from running again once the included file ends.
            ++source.position;
            handleDirective(ScriptToken(token));
        } else {
            return token;
        }
    }
}

ScriptToken ScriptTokenStream::take()
{
    // peek() may change which source is at the back, so it has to run before the position is
    // advanced.
    ScriptToken token = peek();
    if (token.kind != TokenKind::End)
        ++sources_.back().position;
    return token;
}

void ScriptTokenStream::fail(const ScriptToken& at, const std::string& message) const
{
    throw ScriptError{sources_.back().file, at.line, message};
}

std::optional<DWORD> ScriptTokenStream::numberValue(const ScriptToken& word) const
{
    if (word.kind != TokenKind::Word)
        return std::nullopt;
    if (std::isdigit(static_cast<unsigned char>(word.text.front())))
        return ParseNumber(word.text);
    if (const auto defined = defines_.find(word.text); defined != defines_.end())
        return defined->second;
    return std::nullopt;
}

std::optional<DWORD> ScriptTokenStream::styleValue(const ScriptToken& word) const
{
    // Numbers and the script's own #defines come first, so a #define overrides a standard style of
    // the same name.
    if (const auto number = numberValue(word))
        return number;
    return word.kind == TokenKind::Word ? StandardStyleValue(word.text) : std::nullopt;
}

void ScriptTokenStream::handleDirective(const ScriptToken& directive)
{
    const auto [keyword, rest] = SplitFirstWord(directive.text);
    if (keyword == "define")
        define(directive, rest);
    else if (keyword == "include")
        include(directive, rest);
    else
        fail(directive, "unsupported directive #" + std::string(keyword));
}

// The value is a number or a name, negated with a leading '-', or several joined with '|'.
void ScriptTokenStream::define(const ScriptToken& directive, std::string_view body)
{
    const auto [name, value] = SplitFirstWord(body);
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())))
        fail(directive, "#define needs a name");
    const auto tokens = TokenizeScript(sources_.back().file, value, directive.line);
    if (tokens.size() < 2)
        fail(directive, "#define " + std::string(name) + " needs a value");
    const bool negative = tokens.front().kind == TokenKind::Symbol && tokens.front().text == "-";
    std::size_t next = negative ? 1 : 0;
    DWORD result = 0;
    for (;;) {
        // The index cannot run past End: a missing term, as in "A |", lands on End itself, for
        // which styleValue() gives nothing, and the definition fails there. Names are resolved
        // now, so redefining one later does not change this value.
        const auto term = styleValue(tokens[next++]);
        if (!term)
            fail(directive, "#define " + std::string(name) + " needs a number");
        result |= *term;
        if (tokens[next].kind == TokenKind::End)
            break;
        if (tokens[next].kind != TokenKind::Symbol || tokens[next].text != "|")
            fail(directive, "unexpected '" + tokens[next].text + "' in #define " + std::string(name));
        ++next;
    }
    // Unsigned subtraction wraps, so -1 is stored as 0xFFFFFFFF, which the parser's number() turns
    // back into -1.
    defines_[std::string(name)] = negative ? static_cast<DWORD>(0u - result) : result;
}

void ScriptTokenStream::include(const ScriptToken& directive, std::string_view target)
{
    if (target.starts_with('<'))
        return;
    const auto tokens = TokenizeScript(sources_.back().file, target, directive.line);
    if (tokens.size() != 2 || tokens.front().kind != TokenKind::String)
        fail(directive, "#include needs a file name in quotes");
    const std::string& fileName = tokens.front().text;
    // Only files still being read are compared, so a header included twice in a row is simply read
    // twice, while one that leads back to itself is refused.
    if (std::any_of(sources_.begin(), sources_.end(), [&](const Source& s) { return s.file == fileName; }))
        fail(directive, "'" + fileName + "' includes itself");
    const auto contents = findFile_(fileName);
    if (!contents)
        fail(directive, "cannot find include file '" + fileName + "'");
    sources_.push_back({fileName, TokenizeScript(fileName, *contents)});
}

} // namespace platform
