// The profile reader over any text: a value written can be read back at once and after the text
// is laid out afresh and read again, and another key's value is unchanged by it; a section
// written whole reads back the same ways.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/profile_file.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// Moves a value out of its view into a string of its own, so that a value read before an edit can
// still be compared once the edit has changed the text. A missing key stays nullopt, which differs
// from a key with an empty value.
std::optional<std::string> Copied(std::optional<std::string_view> value)
{
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::ProfileFile file(std::vector<char>(data, data + size));
    // Read before the first edit, as the baseline for both later checks. If the input has no such
    // key this is nullopt, and the key must then stay missing.
    const auto other = Copied(file.value("Fuzz", "Other"));
    const platform::ProfileChange change{platform::ProfileChange::Kind::setValue, "Fuzz", "Key", "written value"};
    // The plan may give no edit. The read below stands outside the branch, so giving none passes
    // only if the value already reads back.
    if (const auto edit = file.plan(change)) {
        file.apply(*edit);
        fuzz::Require(file.size() == edit->sizeAfter, "the size planned is the size made");
    }
    fuzz::Require(file.value("Fuzz", "Key") == "written value", "a value written reads back");
    fuzz::Require(Copied(file.value("Fuzz", "Other")) == other, "another key keeps its value");

    const auto text = file.compactText();
    fuzz::Require(text.size() == file.size(), "the text laid out has the size kept");
    // A second reader built from the text alone, so nothing that the first one holds in memory can
    // help it find the values.
    platform::ProfileFile reread(std::vector<char>(text.begin(), text.end()));
    fuzz::Require(reread.value("Fuzz", "Key") == "written value", "a value written reads back from the text");
    fuzz::Require(Copied(reread.value("Fuzz", "Other")) == other, "another key keeps its value in the text");

    const platform::ProfileChange erase{platform::ProfileChange::Kind::eraseSection, "Fuzz", {}, {}};
    if (const auto edit = reread.plan(erase))
        reread.apply(*edit);
    fuzz::Require(!reread.value("Fuzz", "Key"), "a deleted section's keys are gone");

    platform::ProfileEntries entries;
    // "Next" is given an empty value on purpose: it must read back as present and empty, since
    // nullopt would not equal "".
    entries.add("Key", "whole");
    entries.add("Next", "");
    const platform::ProfileChange replace{platform::ProfileChange::Kind::replaceSection, "Fuzz", {}, {}, &entries};
    if (const auto edit = reread.plan(replace)) {
        reread.apply(*edit);
        fuzz::Require(reread.size() == edit->sizeAfter, "the size planned for a whole section is the size made");
    }
    fuzz::Require(reread.value("Fuzz", "Key") == "whole", "a section written whole reads back");
    const auto replacedText = reread.compactText();
    const platform::ProfileFile replaced(std::vector<char>(replacedText.begin(), replacedText.end()));
    fuzz::Require(replaced.value("Fuzz", "Key") == "whole" && replaced.value("Fuzz", "Next") == "",
        "a section written whole reads back from the text");
    return 0;
}
