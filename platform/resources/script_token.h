#pragma once
// One token of a resource script.

#include <string>

namespace platform {

enum class TokenKind {
    Word,      // a name, a keyword, a number or a bare file name (letters, digits, '_' and '.')
    String,    // a quoted text, with its escapes resolved
    Symbol,    // one punctuation character: , | - { } and the like
    Directive, // a preprocessor line: its text after '#'
    End,
};

struct ScriptToken {
    TokenKind kind = TokenKind::End;
    std::string text;
    int line = 0;
};

} // namespace platform
