#pragma once
// A profile file held in memory as sections of lines: it answers lookups and takes changes.
//
// The form: "[name]" opens a section; "key=value" lines hold its entries, blanks around keys
// and values not counting; lines starting with ';' are comments; lines before the first
// section hold no entries. Names match without regard to ASCII case. The first section of a
// name and the first line of a key in it are the ones read and written; deleting a section or
// a key deletes every one of that name.
//
// Every line keeps its bytes, its line break included, until a change is made to that line; a
// new value replaces the old one's text and keeps the rest of its line. New lines take the
// file's line break (that of its first line; LF in a file without one), and a line that ends
// the file without one gets it when a line is put after it. A new entry goes after the last
// line of its section that is not blank (blanks or TABs only), so the blank lines that part it
// from the next section stay where they are; a new section goes at the end of the file, parted
// from the text before it by one blank line.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/kernel/profile_entries.h"

namespace platform {

struct ProfileChange {
    // ReplaceSection: the first section of the name (its header line kept) holds exactly the
    // given entries, followed by the blank lines that ended it; its other lines go, and other
    // sections of the name stay. A missing section is added, as by SetValue. With no entries the
    // section goes, or, when another section of the name follows, only its lines do, so that
    // lookups still find it, empty.
    enum class Kind { SetValue, EraseKey, EraseSection, ReplaceSection };
    Kind kind = Kind::SetValue;
    std::string_view section;
    std::string_view key;   // SetValue, EraseKey
    std::string_view value; // SetValue
    ProfileEntries entries; // ReplaceSection
};

class ProfileSections {
public:
    // An empty file.
    ProfileSections();
    // The file's text as read; the lines keep it, so it is taken rather than copied.
    explicit ProfileSections(std::string text);

    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
    // The keys of the section, each once, as first written, in the order of the lines.
    std::vector<std::string_view> keys(std::string_view section) const;
    // Every entry of the section (each line of a key, a key given twice at each), in the order of
    // the lines.
    void forEachEntry(std::string_view section,
        const std::function<void(std::string_view key, std::string_view value)>& visit) const;

    // Whether the change would change the text.
    bool changes(const ProfileChange& change) const;
    // At least the size the text has once the change is made.
    std::size_t mostSizeAfter(const ProfileChange& change) const;
    void apply(ProfileChange change);

    // The size of text().
    std::size_t size() const { return size_; }
    // The file's text as one string; pieces() gives the same without copying it.
    std::string text() const;
    // The text as the pieces of memory it lies in, in order: lines that lie one after the other
    // in memory make one piece, so a section written whole is one piece, however many lines.
    std::vector<std::string_view> pieces() const;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct NameEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    // Where each section is first found, by its name without regard to case. Names are only
    // ever added to it (a name it lacks) or the index made anew, so a position once found stays
    // right for its name: the index remembers the last it found and gives it again without
    // hashing the name, as a run of profile calls names one section call after call (hashing
    // it at each call was a twentieth of a large file's load through the profile calls, against
    // its speed goal).
    class SectionIndex {
    public:
        void add(std::string_view name, std::size_t at) { positions_.try_emplace(std::string(name), at); }
        // The section's position; 0, the part before the first section, for a name not there.
        std::size_t find(std::string_view name) const;

    private:
        std::unordered_map<std::string, std::size_t, NameHash, NameEqual> positions_;
        mutable std::string lastName_;
        mutable std::size_t lastAt_ = 0; // 0, the part before the first section, when none was found yet
    };
    // The line of each key, by its text in the line, which the section keeps in place. Its nodes
    // come from a block of memory of its own, given back whole with the index: a settings file's
    // section holds tens of thousands of keys, and an allocation and a free for each of them
    // took most of the time of a load and of a save (their speed goals against a plain parse
    // and a plain write). The index is made anew rather than emptied, so that its memory stays
    // in proportion to the keys it holds.
    struct KeyIndex {
        using Lines = std::pmr::unordered_map<std::string_view, std::uint32_t, NameHash, NameEqual>;

        explicit KeyIndex(std::size_t keys);

        // Buckets for each key: a lookup meets fewer other keys in its bucket, each a read from
        // memory far from the last one. Four rather than one took a twentieth off a large file's
        // load through the profile calls (its speed goal against a plain parse); more gave no more.
        static constexpr std::size_t bucketsPerKey = 4;

        std::pmr::monotonic_buffer_resource memory; // before lines, which go first
        Lines lines{&memory};
        std::size_t indexed = 1; // the section's lines before this one are in the index
    };

    struct Line {
        std::string_view text;                // in the file's text, its section's own text or written
        std::unique_ptr<std::string> written; // the line as a change wrote it, kept in place

        static Line of(std::string written)
        {
            Line line;
            line.written = std::make_unique<std::string>(std::move(written));
            line.text = *line.written;
            return line;
        }
    };

    struct Section {
        // Its entries' lines when the section was written whole; other lines lie in the file's
        // text or were written one by one.
        std::unique_ptr<std::string> text;
        // Its header first, except in the part of the file before the first section.
        std::vector<Line> lines;
        // Made at the section's first lookup or edit of a key, not when the file is read or the
        // section written whole: a settings load reads the section line by line and a save
        // writes it whole, neither looking a key up, and making the index of tens of thousands
        // of keys was a quarter of the load and a third of the save (their speed goals). A
        // lookup fills it in the order of the lines only as far as the key's first line, an edit
        // fills it whole: a load through the profile calls reads the keys about in the order of
        // the file, so each key then goes in and is found while its place in the index is at
        // hand, rather than sought again in memory later (a tenth of that load, its speed goal
        // against a plain parse).
        mutable std::unique_ptr<KeyIndex> keys;

        std::string_view line(std::size_t at) const { return lines[at].text; }
        std::size_t bytes(std::size_t from, std::size_t to) const;
    };

    static std::string_view nameOf(const Section& section);
    // The section's key index, made first if it is not there yet, and whole.
    static KeyIndex::Lines& keysOf(const Section& section);
    // The section's key index, made first if it is not there yet, as far as it is filled.
    static KeyIndex& indexOf(const Section& section);
    // Puts the next line not yet in the index in it; the key, when the line is its first, else
    // nothing (keys are never empty).
    static std::string_view indexNextLine(const Section& section, KeyIndex& index);
    static std::size_t contentEnd(const Section& section);
    void indexSections();
    // Positions are plain numbers, 0 where there is none (the part before the first section has
    // no name, a section's line 0 is its header): lookups answer them tens of thousands of times
    // in a load through the profile calls, and GCC returns a std::optional of one through the
    // stack, where reading it back waits for the write (a twentieth of that load, its speed goal
    // against a plain parse).
    std::size_t sectionAt(std::string_view name) const;
    const Section* find(std::string_view name) const;
    std::size_t lineOf(const Section& section, std::string_view key) const;
    std::size_t sectionsNamed(std::string_view name) const;

    void setValue(std::string_view sectionName, std::string_view key, std::string_view value);
    void eraseKey(std::string_view sectionName, std::string_view key);
    void eraseSections(std::string_view name);
    void replaceSection(std::string_view name, ProfileEntries entries);
    Section& appendSection(std::string_view name);
    void writeLine(Section& section, std::size_t at, std::string text);
    // Gives the line that ends the file a line break, when it has none.
    void endLastLine();
    std::string newLine(std::string_view text) const;

    std::unique_ptr<const std::string> text_; // the file's text as read, which lines lie in
    std::vector<Section> sections_;           // the part before the first section first
    SectionIndex sectionIndex_;               // the position of each section
    std::string lineBreak_ = "\n";
    std::size_t size_ = 0;
};

} // namespace platform
