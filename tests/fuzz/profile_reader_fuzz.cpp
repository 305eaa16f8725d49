// The profile reader over any text: its lines are the text; a value written can be read back at
// once and after the text is read again, and another key's value is unchanged by it; a section
// written whole reads back the same ways; the size kept is the text's and within the bound told.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/kernel/profile_sections.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using platform::ProfileChange;
using platform::ProfileSections;

// Moves a value out of its view into a string of its own, so that a value read before an edit can
// still be compared once the edit has changed the text. A missing key stays nullopt, which differs
// from a key with an empty value.
std::optional<std::string> Copied(std::optional<std::string_view> value)
{
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

ProfileChange ChangeOf(ProfileChange::Kind kind, std::string_view key = {}, std::string_view value = {})
{
    ProfileChange change;
    change.kind = kind;
    change.section = "Fuzz";
    change.key = key;
    change.value = value;
    return change;
}

ProfileSections Read(std::string_view text) { return ProfileSections(std::string(text)); }

void Apply(ProfileSections& file, ProfileChange change)
{
    if (!file.changes(change))
        return;
    const auto most = file.mostSizeAfter(change);
    file.apply(std::move(change));
    fuzz::Require(file.size() <= most, "the size made is within the bound told");
    fuzz::Require(file.text().size() == file.size(), "the size kept is the text's");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    ProfileSections file = Read(input);
    fuzz::Require(file.text() == input, "the lines are the text");
    const auto other = Copied(file.value("Fuzz", "Other"));
    Apply(file, ChangeOf(ProfileChange::Kind::SetValue, "Key", "written value"));
    fuzz::Require(file.value("Fuzz", "Key") == "written value", "a value written reads back");
    fuzz::Require(Copied(file.value("Fuzz", "Other")) == other, "another key keeps its value");

    ProfileSections reread = Read(file.text());
    fuzz::Require(reread.value("Fuzz", "Key") == "written value", "a value written reads back from the text");
    fuzz::Require(Copied(reread.value("Fuzz", "Other")) == other, "another key keeps its value in the text");

    Apply(reread, ChangeOf(ProfileChange::Kind::EraseSection));
    fuzz::Require(!reread.value("Fuzz", "Key"), "a deleted section's keys are gone");

    auto replace = ChangeOf(ProfileChange::Kind::ReplaceSection);
    replace.entries.add("Key", "whole");
    replace.entries.add("Next", "");
    Apply(reread, std::move(replace));
    fuzz::Require(reread.value("Fuzz", "Key") == "whole", "a section written whole reads back");
    const ProfileSections replaced = Read(reread.text());
    fuzz::Require(replaced.value("Fuzz", "Key") == "whole" && replaced.value("Fuzz", "Next") == "",
        "a section written whole reads back from the text");
    return 0;
}
