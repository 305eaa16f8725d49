/*
 * Makes one pass over the text and cuts it into tokens that own their characters. run() skips
 * blanks and comments, then lets the next character decide which method reads the token; each
 * starts with pos_ on the token's first character and leaves it just past the last. Line ends
 * yield no token but drive line_ and lineHasToken_, so code that passes over one has to call
 * newLine().
 */
#include "platform/resources/script_lexer.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/resources/script_error.h"

namespace platform {
namespace {

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

bool IsSymbol(char c) { return std::string_view(",|-{}").find(c) != std::string_view::npos; }

class Lexer {
public:
    Lexer(std::string_view fileName, std::string_view text, int firstLine)
        : fileName_(fileName), text_(text), line_(firstLine)
    {
    }

    std::vector<ScriptToken> run()
    {
        std::vector<ScriptToken> tokens;
        for (skipBlanksAndComments(); pos_ < text_.size(); skipBlanksAndComments()) {
            const char c = text_[pos_];
            // Only the first token on a line can be a directive; a '#' further along ends in the
            // unexpected character error.
            if (c == '#' && !lineHasToken_)
                tokens.push_back(directive());
            else if (c == '"')
                tokens.push_back(quoted());
            else if (IsWordCharacter(c))
                tokens.push_back(word());
            else if (IsSymbol(c))
                tokens.push_back({TokenKind::Symbol, std::string(1, text_[pos_++]), line_});
            else
                fail(std::string("unexpected character '") + c + "'");
            lineHasToken_ = true;
        }
        tokens.push_back({TokenKind::End, "", line_});
        return tokens;
    }

private:
    [[noreturn]] void fail(std::string message) const { throw ScriptError{fileName_, line_, std::move(message)}; }

    bool startsWith(std::string_view prefix) const { return text_.substr(pos_).starts_with(prefix); }

    void newLine()
    {
        ++line_;
        lineHasToken_ = false;
    }

    void skipBlanksAndComments()
    {
        while (pos_ < text_.size()) {
            // A line end counts as a blank too, so it is tested before isspace, or lines would go
            // uncounted.
            if (text_[pos_] == '\n') {
                newLine();
                ++pos_;
            } else if (std::isspace(static_cast<unsigned char>(text_[pos_]))) {
                ++pos_;
            } else if (startsWith("//")) {
                // Stops on the line end, not past it, so that the next round counts the line.
                pos_ = std::min(text_.find('\n', pos_), text_.size());
            } else if (startsWith("/*")) {
                skipBlockComment();
            } else {
                return;
            }
        }
    }

    void skipBlockComment()
    {
        const int startLine = line_;
        for (pos_ += 2; !startsWith("*/"); ++pos_) {
            if (pos_ >= text_.size())
                throw ScriptError{fileName_, startLine, "unterminated comment"};
            if (text_[pos_] == '\n')
                newLine();
        }
        pos_ += 2;
    }

    ScriptToken directive()
    {
        const auto end = std::min(text_.find('\n', pos_), text_.size());
        std::string_view body = text_.substr(pos_ + 1, end - pos_ - 1);
        // This also drops the carriage return of a CRLF line end. A trailing comment stays in the
        // text and falls away when the stream tokenizes the directive's value.
        while (!body.empty() && std::isspace(static_cast<unsigned char>(body.back())))
            body.remove_suffix(1);
        pos_ = end;
        return {TokenKind::Directive, std::string(body), line_};
    }

    // Inside quotes, "" stands for one quote; \n, \t, \\ and \" are the usual escapes.
    ScriptToken quoted()
    {
        std::string value;
        for (++pos_;; ++pos_) {
            if (pos_ >= text_.size() || text_[pos_] == '\n')
                fail("unterminated string");
            const char c = text_[pos_];
            // The pair is tested before the single quote, which would end the string: "a""b" gives
            // a"b.
            if (c == '"' && startsWith("\"\"")) {
                value += '"';
                ++pos_;
            } else if (c == '"') {
                ++pos_;
                return {TokenKind::String, std::move(value), line_};
            } else if (c == '\\' && pos_ + 1 < text_.size() && escaped(text_[pos_ + 1])) {
                value += escaped(text_[++pos_]);
            } else {
                value += c;
            }
        }
    }

    // Gives '\0' for a character that forms no escape; quoted() then keeps the backslash, so \d
    // stays two characters while \n becomes one.
    static char escaped(char c)
    {
        switch (c) {
        case 'n': return '\n';
        case 't': return '\t';
        case '\\': return '\\';
        case '"': return '"';
        default: return '\0';
        }
    }

    ScriptToken word()
    {
        // As '.' is a word character, app.ico is one token; a file name with a slash or '-' has to
        // be quoted.
        const auto start = pos_;
        while (pos_ < text_.size() && IsWordCharacter(text_[pos_]))
            ++pos_;
        return {TokenKind::Word, std::string(text_.substr(start, pos_ - start)), line_};
    }

    std::string fileName_;
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_;
    bool lineHasToken_ = false;
};

} // namespace

std::vector<ScriptToken> TokenizeScript(std::string_view fileName, std::string_view text, int firstLine)
{
    return Lexer(fileName, text, firstLine).run();
}

} // namespace platform
