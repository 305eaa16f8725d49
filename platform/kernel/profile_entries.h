#pragma once
// The entries of a section written whole (ProfileSection::replace), their lines laid out one
// after the other in blocks that never move, so the section that takes them over keeps the text
// where it is.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/kernel/profile_text_arena.h"

namespace platform {

class ProfileEntries {
public:
    // Room for the given number of entries.
    void reserve(std::size_t entries) { entries_.reserve(entries); }
    // Adds key=value; blanks around the key do not count. A key or value that cannot stand in a
    // profile file makes the whole set unstorable.
    void add(std::string_view key, std::string_view value);
    bool storable() const { return storable_; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // "key=value", as the entry's line reads.
    std::string_view line(std::size_t at) const { return entries_[at].line; }
    std::size_t keyLength(std::size_t at) const { return entries_[at].keyLength; }
    // The bytes of every entry's line, line breaks not counted.
    std::size_t textSize() const { return textSize_; }
    // The blocks holding the lines, for the section that takes the entries over.
    ProfileTextArena takeText() { return std::move(text_); }

private:
    struct Entry {
        std::string_view line;
        std::uint32_t keyLength = 0;
    };

    ProfileTextArena text_;
    std::vector<Entry> entries_;
    std::size_t textSize_ = 0;
    bool storable_ = true;
};

} // namespace platform
