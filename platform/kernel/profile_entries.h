#pragma once
// The entries of a section written whole (ProfileSection::replace): their text laid out one after
// the other in one block, and their keys indexed in one pass once all are given, so that a
// section of many keys is written without a lookup per key.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/kernel/profile_name_index.h"

namespace platform {

class ProfileEntries {
public:
    // Room for the given number of entries and bytes of their keys and values.
    void reserve(std::size_t entries, std::size_t textBytes);
    // Adds key=value; blanks around the key do not count. A key or value that cannot stand in a
    // profile file makes the whole set unstorable.
    void add(std::string_view key, std::string_view value);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // "key=value", as the entry's line reads.
    std::string_view line(std::size_t at) const;
    std::size_t keyLength(std::size_t at) const { return entries_[at].keyLength; }
    // The bytes of every entry's line, line breaks not counted.
    std::size_t textSize() const { return text_.size(); }

    // Indexes the keys; false when a key was not storable, or is given twice (without regard to
    // case), as a section holds each key once.
    bool index();
    // The text and the index, for the section that takes the entries over. The lines stay where
    // they are, so views of them made before stay valid.
    std::vector<char> takeText() { return std::move(text_); }
    ProfileNameIndex takeKeys() { return std::move(keys_); }

private:
    struct Entry {
        std::uint32_t start = 0;
        std::uint32_t keyLength = 0;
        std::uint32_t lineLength = 0;
    };

    std::vector<char> text_;
    std::vector<Entry> entries_;
    ProfileNameIndex keys_;
    bool storable_ = true;
};

} // namespace platform
