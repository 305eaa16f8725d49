#pragma once
// One profile file held in memory. Its lines are kept as they stand in the file, so a rewrite
// keeps comments, blank lines, other sections and the spelling of every untouched line; an index
// finds sections and keys without regard to case; and the size of the file's text is kept up to
// date by every change, so the space for a rewrite can be reserved before the change is made.
//
// The form: "[name]" opens a section; "key=value" lines hold entries, blanks around keys and
// values not counting; lines starting with ';' are comments; lines before the first section
// hold no entries. The first section of a name and the first key of a name in it are the ones
// read and written; deleting a section or a key deletes every one of that name.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/profile_entries.h"
#include "platform/kernel/profile_line.h"
#include "platform/kernel/profile_name_index.h"
#include "platform/kernel/profile_text_arena.h"

namespace platform {

struct ProfileChange {
    // replaceSection: the section's entries become those given, as eraseSection and a setValue
    // of each would leave them; an empty set erases the section.
    enum class Kind { setValue, eraseKey, eraseSection, replaceSection };
    Kind kind = Kind::setValue;
    std::string_view section;
    std::string_view key;
    std::string_view value;
    ProfileEntries* entries = nullptr; // replaceSection's; applying takes them over
};

class ProfileFile {
public:
    // A change found in the file and the size the file's text has once it is made.
    struct Edit {
        ProfileChange change;
        std::optional<std::uint32_t> section;
        std::optional<std::uint32_t> line;
        std::uint32_t keyHash = 0;
        std::size_t sizeAfter = 0;
    };

    ProfileFile();
    explicit ProfileFile(std::vector<char> text);
    ProfileFile(ProfileFile&&) = default;
    ProfileFile& operator=(ProfileFile&&) = default;
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;

    // Nothing when the change would leave the file as it is.
    std::optional<Edit> plan(const ProfileChange& change) const;
    // Makes a change planned on the file as it stands now.
    void apply(const Edit& edit);

    std::size_t size() const { return size_; }
    // Lays the whole text out afresh in one block (dropping what changes left behind) and returns it.
    std::string_view compactText();

private:
    using LineBreak = ProfileLineBreak;
    using Line = ProfileLine;

    struct Section {
        std::string_view header; // "[name]" as written; empty for the lines before the first section
        LineBreak headerBreak = LineBreak::file;
        std::uint32_t nameStart = 0;
        std::uint32_t nameLength = 0;
        std::vector<Line> lines;
        std::size_t trailingBlankLines = 0;
        // Made when first needed (indexedKeys): a section written whole is usually written out
        // before anything looks a key up in it, or never looked up at all.
        mutable ProfileNameIndex keys;
        mutable bool keysIndexed = true;
        mutable bool repeatedKeys = false;   // a key stands on more than one line
        mutable std::uint32_t lastFound = 0; // the line the last lookup found
        // The bytes it puts into the text, once worked out (sectionSize); a change to its lines
        // forgets them, so a large section written whole is not measured line by line again.
        mutable std::optional<std::size_t> bytes;
        bool erased = false;
        bool hasErasedLines = false;

        std::string_view name() const { return header.substr(nameStart, nameLength); }
    };

    void parse();
    void addLine(Section& section, std::string_view text, std::size_t firstNonBlank);
    // Indexes the section's keys afresh; the first line of a key is the one found.
    static void indexKeys(const Section& section);
    static ProfileNameIndex& indexedKeys(const Section& section);
    std::optional<std::uint32_t> findSection(std::string_view name) const;
    std::optional<std::uint32_t> findLine(const Section& section, std::string_view key) const;
    std::size_t lineSize(std::size_t textLength) const { return textLength + newline_.size(); }
    std::size_t lineSize(std::string_view text, LineBreak lineBreak) const
    {
        return text.size() + breakText(lineBreak).size();
    }
    std::string_view breakText(LineBreak lineBreak) const;
    std::size_t sectionSize(const Section& section) const;
    // The last section that puts any line into the text, or nothing for an empty text; sections
    // named leftOut do not count (they are about to be erased).
    std::optional<std::size_t> sectionEndingTheText(std::string_view leftOut = {}) const;
    bool needsBlankLineBeforeNewSection(std::string_view leftOut = {}) const;
    // The bytes the live sections of that name put into the text.
    std::size_t sizeOfSectionsNamed(std::string_view name) const;
    void eraseSectionsNamed(std::string_view name);
    void separateNewSection();
    void replaceSection(std::string_view name, ProfileEntries& entries);
    Section& appendSection(std::string_view name);
    void appendEntry(std::uint32_t section, std::string_view key, std::uint32_t keyHash, std::string_view value);
    void rebuildSectionIndex();

    struct SectionLookup {
        std::string name;
        std::optional<std::uint32_t> at;
    };

    std::vector<char> base_; // the text as read or last laid out; unchanged lines point into it
    std::vector<char> spare_;
    ProfileTextArena arena_;
    std::vector<Section> sections_;
    ProfileNameIndex sectionIndex_;
    mutable std::optional<SectionLookup> lastSectionLookup_;
    std::string_view newline_ = "\n";
    std::size_t size_ = 0;
};

} // namespace platform
