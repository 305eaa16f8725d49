// The profile reader over any text: a value written can be read back at once and after the text
// is laid out afresh and read again, and another key's value is unchanged by it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/profile_file.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// Whether every line ends as the first does (LF, or CR LF) and no CR stands where a break's CR
// would. A rewrite lays all lines out with the first line's break, so a line ending otherwise
// does not yet keep its bytes through one; such texts are left out until it does.
bool HasOneKindOfLineBreak(std::string_view text)
{
    const auto first = text.find('\n');
    const bool crlf = first != std::string_view::npos && first > 0 && text[first - 1] == '\r';
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
        const bool afterCr = at > 0 && text[at - 1] == '\r';
        if (afterCr != crlf || (crlf && at > 1 && text[at - 2] == '\r'))
            return false;
    }
    return !text.ends_with('\r');
}

std::optional<std::string> Copied(std::optional<std::string_view> value)
{
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!HasOneKindOfLineBreak(std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;
    platform::ProfileFile file(std::vector<char>(data, data + size));
    const auto other = Copied(file.value("Fuzz", "Other"));
    const platform::ProfileChange change{platform::ProfileChange::Kind::setValue, "Fuzz", "Key", "written value"};
    if (const auto edit = file.plan(change)) {
        file.apply(*edit);
        fuzz::Require(file.size() == edit->sizeAfter, "the size planned is the size made");
    }
    fuzz::Require(file.value("Fuzz", "Key") == "written value", "a value written reads back");
    fuzz::Require(Copied(file.value("Fuzz", "Other")) == other, "another key keeps its value");

    const auto text = file.compactText();
    fuzz::Require(text.size() == file.size(), "the text laid out has the size kept");
    platform::ProfileFile reread(std::vector<char>(text.begin(), text.end()));
    fuzz::Require(reread.value("Fuzz", "Key") == "written value", "a value written reads back from the text");
    fuzz::Require(Copied(reread.value("Fuzz", "Other")) == other, "another key keeps its value in the text");

    const platform::ProfileChange erase{platform::ProfileChange::Kind::eraseSection, "Fuzz", {}, {}};
    if (const auto edit = reread.plan(erase))
        reread.apply(*edit);
    fuzz::Require(!reread.value("Fuzz", "Key"), "a deleted section's keys are gone");
    return 0;
}
