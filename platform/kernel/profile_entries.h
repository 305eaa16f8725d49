#pragma once
// The entries of a section written whole (ProfileSection::replace): "key=value" lines in the
// order given, laid out one after the other.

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
    bool storable() const { return storable_; }

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    // The bytes of every entry's line, line breaks not counted.
    std::size_t textSize() const { return text_.size(); }
    // Entry at's line, without a line break, and its key.
    std::string_view line(std::size_t at) const;
    std::string_view key(std::size_t at) const { return line(at).substr(0, ends_[at].key); }

private:
    struct End {
        std::size_t key = 0;  // the key's length
        std::size_t line = 0; // where the line ends in text_
    };

    std::string text_;
    std::vector<End> ends_;
    bool storable_ = true;
};

} // namespace platform
