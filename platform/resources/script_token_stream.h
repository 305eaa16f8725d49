#pragma once
// The tokens of a resource script as its parser reads them: preprocessor lines are handled on
// the way (#define gives a name a number, #include "file" reads that file's tokens in place,
// #include <file> is skipped since the standard names are built in).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"
#include "platform/resources/script_file_lookup.h"
#include "platform/resources/script_token.h"

namespace platform {

class ScriptTokenStream {
public:
    // Throws ScriptError if the text cannot be split into tokens.
    ScriptTokenStream(std::string_view fileName, std::string_view text, ScriptFileLookup findFile);

    // The next token; the reference lasts until the stream is next used.
    const ScriptToken& peek();
    ScriptToken take();

    // Throws ScriptError at the line of the token, in the file being read.
    [[noreturn]] void fail(const ScriptToken& at, const std::string& message) const;

    // The value of a number (decimal, or hexadecimal after 0x, with an optional L or U) or of
    // a #defined name.
    std::optional<DWORD> numberValue(const ScriptToken& word) const;

    // The same, or the value of a standard style name.
    std::optional<DWORD> styleValue(const ScriptToken& word) const;

    const ScriptFileLookup& findFile() const { return findFile_; }

private:
    struct Source {
        std::string file;
        std::vector<ScriptToken> tokens;
        std::size_t position = 0;
    };

    void handleDirective(const ScriptToken& directive);
    void define(const ScriptToken& directive, std::string_view body);
    void include(const ScriptToken& directive, std::string_view target);

    std::vector<Source> sources_;
    std::map<std::string, DWORD, std::less<>> defines_;
    ScriptFileLookup findFile_;
};

} // namespace platform
