#pragma once
// The entries of a section written whole (ProfileSection::replace), their lines laid out one
// after the other in blocks that never move, so the section that takes them over keeps the text
// where it is.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/kernel/profile_line.h"
#include "platform/kernel/profile_text_arena.h"

namespace platform {

class ProfileEntries {
public:
    // Room for the given number of entries.
    void reserve(std::size_t entries) { lines_.reserve(entries); }
    // Adds key=value; blanks around the key do not count. A key or value that cannot stand in a
    // profile file makes the whole set unstorable.
    void add(std::string_view key, std::string_view value);
    bool storable() const { return storable_; }

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    // The bytes of every entry's line, line breaks not counted.
    std::size_t textSize() const { return textSize_; }
    // The lines and the blocks holding their text, for the section that takes the entries over.
    std::vector<ProfileLine> takeLines() { return std::move(lines_); }
    ProfileTextArena takeText() { return std::move(text_); }

private:
    ProfileTextArena text_;
    std::vector<ProfileLine> lines_;
    std::size_t textSize_ = 0;
    bool storable_ = true;
};

} // namespace platform
