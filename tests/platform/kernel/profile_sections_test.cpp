#include "platform/kernel/profile_sections.h"

#include <cctype>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::ProfileChange;
using platform::ProfileSections;

std::string folded(std::string text)
{
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

ProfileSections parsed(std::string_view text) { return ProfileSections(std::string(text)); }

ProfileChange changeOf(ProfileChange::Kind kind, std::string_view section, std::string_view key = {},
    std::string_view value = {})
{
    ProfileChange change;
    change.kind = kind;
    change.section = section;
    change.key = key;
    change.value = value;
    return change;
}

// What the file should hold: sections and keys by their case-folded names.
using Model = std::map<std::string, std::map<std::string, std::string>>;

void expectSameValues(const ProfileSections& file, const Model& model, const std::vector<std::string>& sections,
    const std::vector<std::string>& keys)
{
    for (const auto& section : sections) {
        for (const auto& key : keys) {
            const auto inModel = model.find(folded(section));
            std::optional<std::string> expected;
            if (inModel != model.end()) {
                if (const auto value = inModel->second.find(folded(key)); value != inModel->second.end())
                    expected = value->second;
            }
            const auto actual = file.value(section, key);
            ASSERT_EQ(actual.has_value(), expected.has_value()) << section << "/" << key;
            if (actual) {
                EXPECT_EQ(*actual, *expected) << section << "/" << key;
            }
        }
    }
}

// Random changes, checked against a plain model after every change and, now and then, against
// the text parsed afresh: the indexes, the size kept and the text must agree. Every other time
// the changes go on in the text parsed afresh instead, whose key indexes the lookups that
// follow fill only in part.
TEST(ProfileSectionsTest, RandomChangesAgreeWithAModelAndWithTheirOwnText)
{
    std::mt19937 random(20240917);
    const std::vector<std::string> sections{"Applications", "APPLICATIONS", "Other", "other", "Third"};
    std::vector<std::string> keys;
    for (int i = 1; i <= 40; ++i) {
        keys.push_back("Key" + std::to_string(i));
        keys.push_back("KEY" + std::to_string(i));
    }
    const auto pick = [&random](const auto& pool) {
        return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
    };

    ProfileSections file = parsed("; comment\n[Other]\nKey1=start\n\n");
    Model model{{"other", {{"key1", "start"}}}};

    for (int step = 1; step <= 4000; ++step) {
        const auto section = pick(sections);
        const auto key = pick(keys);
        const auto value = "v" + std::to_string(std::uniform_int_distribution<int>(0, 30)(random));
        const int kind = std::uniform_int_distribution<int>(0, 99)(random);
        auto change = changeOf(ProfileChange::Kind::SetValue, section, key, value);
        if (kind < 2) {
            // The section written whole: a few keys, each once, as a save writes them.
            change.kind = ProfileChange::Kind::ReplaceSection;
            auto& replaced = model[folded(section)];
            replaced.clear();
            const int count = std::uniform_int_distribution<int>(0, 12)(random);
            for (int at = 0; at < count; ++at) {
                const auto replacedKey = pick(keys);
                if (replaced.emplace(folded(replacedKey), value + "r").second)
                    change.entries.add(replacedKey, value + "r");
            }
            if (replaced.empty())
                model.erase(folded(section));
        } else if (kind < 4) {
            change.kind = ProfileChange::Kind::EraseSection;
            model.erase(folded(section));
        } else if (kind < 20) {
            change.kind = ProfileChange::Kind::EraseKey;
            if (auto found = model.find(folded(section)); found != model.end())
                found->second.erase(folded(key));
        } else {
            model[folded(section)][folded(key)] = value;
        }
        if (file.changes(change)) {
            const auto most = file.mostSizeAfter(change);
            file.apply(std::move(change));
            ASSERT_LE(file.size(), most);
        }

        if (step % 100 == 0) {
            const std::string text = file.text();
            ASSERT_EQ(text.size(), file.size());
            if (step % 200 == 0)
                file = parsed(text);
            else
                expectSameValues(parsed(text), model, sections, keys);
        }
        expectSameValues(file, model, {section}, {key});
    }
    expectSameValues(file, model, sections, keys);
}

// Where a key stands twice, the first line is the one found, whichever line was found last.
TEST(ProfileSectionsTest, AKeyOnTwoLinesIsFoundOnItsFirst)
{
    const ProfileSections file = parsed("[S]\nA=first\nB=b\nC=c\nD=d\nE=e\nF=f\nG=g\nH=h\na=second\nI=i\n");
    for (const char* before : {"I", "H", "B", "A", "a"}) {
        ASSERT_TRUE(file.value("S", before)) << before;
        EXPECT_EQ(file.value("S", "A"), "first") << before;
    }
}

// Names are found in any ASCII case, at every length (names are compared eight bytes at a time)
// and with the characters on either side of the letters; bytes beyond ASCII are no letters.
TEST(ProfileSectionsTest, NamesMatchInAnyAsciiCaseOnly)
{
    const std::string alphabet = "@AMZ[`amz{\xC1\xE1";
    for (std::size_t length = 1; length <= 19; ++length) {
        std::string written = "n"; // a name starting with '[' would be a header
        for (std::size_t at = 1; at < length; ++at)
            written += alphabet[(at * 7 + length) % alphabet.size()];
        std::string swapped = written;
        for (auto& c : swapped) {
            if (std::isalpha(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
                c = static_cast<char>(c ^ 0x20);
        }
        const ProfileSections file = parsed("[" + written + "]\n" + written + "=found\n");
        EXPECT_EQ(file.value(swapped, swapped), "found") << written;
        for (const char other : {'\xC1', '@', '['}) {
            auto differing = written;
            differing.back() = differing.back() == other ? '\xE1' : other;
            EXPECT_FALSE(file.value(written, differing)) << written << " / " << differing;
        }
    }
}

TEST(ProfileSectionsTest, ChangesThatChangeNothingAreToldApart)
{
    const ProfileSections file = parsed("[S]\nA = same \n");
    EXPECT_FALSE(file.changes(changeOf(ProfileChange::Kind::SetValue, "s", "a", "same")));
    EXPECT_TRUE(file.changes(changeOf(ProfileChange::Kind::SetValue, "s", "a", "other")));
    EXPECT_FALSE(file.changes(changeOf(ProfileChange::Kind::EraseKey, "s", "b")));
    EXPECT_FALSE(file.changes(changeOf(ProfileChange::Kind::EraseSection, "t")));
    EXPECT_FALSE(file.changes(changeOf(ProfileChange::Kind::ReplaceSection, "t")));
}

} // namespace
