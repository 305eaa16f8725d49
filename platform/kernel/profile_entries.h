#pragma once
// The entries of a section written whole (ProfileSection::replace): "key=value" lines in the
// order given, laid out one after the other, each ended by LF as most files end their lines, so
// that a section of such a file takes the text as it is.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ProfileEntries {
public:
    // Room for the given number of entries and bytes of their lines, so that a large set is laid
    // out without being moved as it grows.
    void reserve(std::size_t entries, std::size_t textBytes)
    {
        ends_.reserve(entries);
        text_.reserve(textBytes);
    }
    // Adds key=value; blanks around the key do not count. A key or value that cannot stand in a
    // profile file makes the whole set unstorable.
    void add(std::string_view key, std::string_view value);
    // Whether every key and value can stand in a profile file and be read back as given.
    bool storable() const;

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    // The bytes of every entry's line, line breaks not counted.
    std::size_t textSize() const { return text_.size() - ends_.size(); }
    // Entry at's line, without its line break.
    std::string_view line(std::size_t at) const;
    // The lines one after the other, each followed by lineBreak, and where each line (its
    // break included) ends in that text. With LF it is the entries' own text, given up without
    // a copy; the entries are left empty either way.
    struct Lines {
        std::string text;
        std::vector<std::size_t> ends;
    };
    Lines takeLines(std::string_view lineBreak);

private:
    std::string text_;
    std::vector<std::size_t> ends_; // where each line's LF stands in text_
    bool keysStorable_ = true;
};

} // namespace platform
