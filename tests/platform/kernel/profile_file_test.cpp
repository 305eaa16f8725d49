/*
 * Checks the in-memory form of a profile without touching the disk. A text is parsed into a
 * ProfileFile, changes go through plan and, where plan returns an edit, through apply, and lookups
 * are compared with what is expected. The largest test keeps a plain map in step with the file
 * through thousands of random changes, and at intervals compacts the text and parses it again. The
 * smaller ones pin down lookups of a repeated key and changes that plan must turn down.
 */
#include "platform/kernel/profile_file.h"

#include <cctype>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::ProfileChange;
using platform::ProfileFile;

// tolower is undefined for negative values other than EOF, so each char passes through unsigned
// char first.
std::string folded(std::string text)
{
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

ProfileFile parsed(std::string_view text) { return ProfileFile(std::vector<char>(text.begin(), text.end())); }

// What the file should hold: sections and keys by their case-folded names.
using Model = std::map<std::string, std::map<std::string, std::string>>;

// A missing section and a missing key both count as no value, so the model may keep an empty
// section after its last key is erased. The ASSERT leaves this function alone; the calling test
// goes on.
void expectSameValues(const ProfileFile& file, const Model& model, const std::vector<std::string>& sections,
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

// Random changes, checked against a plain model after every change and, after each compaction,
// against the text parsed afresh: the indexes, the kept size and the laid-out text must agree.
TEST(ProfileFileTest, RandomChangesAgreeWithAModelAndWithTheirOwnText)
{
    std::mt19937 random(20240917);
    // Five spellings make three sections, and the eighty key spellings below make forty keys, so
    // many changes reach an existing entry under another case.
    const std::vector<std::string> sections{"Applications", "APPLICATIONS", "Other", "other", "Third"};
    std::vector<std::string> keys;
    for (int i = 1; i <= 40; ++i) {
        keys.push_back("Key" + std::to_string(i));
        keys.push_back("KEY" + std::to_string(i));
    }
    const auto pick = [&random](const auto& pool) {
        return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
    };

    ProfileFile file = parsed("; comment\n[Other]\nKey1=start\n\n");
    // Must state the same values as the text parsed above, or the first comparisons fail.
    Model model{{"other", {{"key1", "start"}}}};

    for (int step = 1; step <= 4000; ++step) {
        const auto section = pick(sections);
        const auto key = pick(keys);
        const auto value = "v" + std::to_string(std::uniform_int_distribution<int>(0, 30)(random));
        const int kind = std::uniform_int_distribution<int>(0, 99)(random);
        ProfileChange change{.section = section, .key = key, .value = value};
        // change.entries points here, so the object must outlive the branch that fills it, until
        // plan and apply have run.
        platform::ProfileEntries entries;
        if (kind < 2) {
            // The section written whole: a few keys, each once, as a save writes them.
            change.kind = ProfileChange::Kind::replaceSection;
            change.entries = &entries;
            auto& replaced = model[folded(section)];
            replaced.clear();
            const int count = std::uniform_int_distribution<int>(0, 12)(random);
            for (int at = 0; at < count; ++at) {
                const auto replacedKey = pick(keys);
                // emplace fails for a name already drawn in another case: after Key3, KEY3 is
                // skipped in both the model and the entries.
                if (replaced.emplace(folded(replacedKey), value + "r").second)
                    entries.add(replacedKey, value + "r");
            }
            if (replaced.empty())
                model.erase(folded(section));
        } else if (kind < 4) {
            change.kind = ProfileChange::Kind::eraseSection;
            model.erase(folded(section));
        } else if (kind < 20) {
            change.kind = ProfileChange::Kind::eraseKey;
            if (auto found = model.find(folded(section)); found != model.end())
                found->second.erase(folded(key));
        } else {
            // The change keeps its default kind here, which has to mean setting a value.
            model[folded(section)][folded(key)] = value;
        }
        // An empty plan means nothing to do. The model has been changed regardless, so a plan
        // wrongly left empty shows in the comparison below.
        if (const auto edit = file.plan(change))
            file.apply(*edit);

        if (step % 100 == 0) {
            const std::string text(file.compactText());
            ASSERT_EQ(text.size(), file.size());
            expectSameValues(parsed(text), model, sections, keys);
        }
        // Comparing all 400 pairs at every step would be slow, so this looks at the pair just
        // drawn; the whole file is compared after the loop.
        expectSameValues(file, model, {section}, {key});
    }
    expectSameValues(file, model, sections, keys);
}

// Lookups try the lines around the last one found before the index; where a key stands twice,
// the first line must still be the one found, whichever line was found last.
TEST(ProfileFileTest, AKeyOnTwoLinesIsFoundOnItsFirst)
{
    const ProfileFile file = parsed("[S]\nA=first\nB=b\nC=c\nD=d\nE=e\nF=f\nG=g\nH=h\na=second\nI=i\n");
    for (const char* before : {"I", "H", "B", "A", "a"}) {
        ASSERT_TRUE(file.value("S", before)) << before;
        EXPECT_EQ(file.value("S", "A"), "first") << before;
    }
}

TEST(ProfileFileTest, ChangesThatChangeNothingAreNotPlanned)
{
    const ProfileFile file = parsed("[S]\nA = same \n");
    // The spaces around the name and value are not part of them, and names match in any case, so
    // the line already holds this value.
    EXPECT_FALSE(file.plan({.kind = ProfileChange::Kind::setValue, .section = "s", .key = "a", .value = "same"}));
    EXPECT_TRUE(file.plan({.kind = ProfileChange::Kind::setValue, .section = "s", .key = "a", .value = "other"}));
    EXPECT_FALSE(file.plan({.kind = ProfileChange::Kind::eraseKey, .section = "s", .key = "b", .value = {}}));
    EXPECT_FALSE(file.plan({.kind = ProfileChange::Kind::eraseSection, .section = "t", .key = {}, .value = {}}));
}

} // namespace
