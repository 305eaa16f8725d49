#pragma once
// A hash index from names, compared without regard to ASCII case, to positions in a table that
// the index does not own (the lines of a profile section, the sections of a profile file).
// Open addressing with linear probing; each slot keeps its name's hash, so growing the table
// never reads the names again, and erasing shifts later slots back instead of leaving marks.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class ProfileNameIndex {
public:
    static std::uint32_t hash(std::string_view name);
    static bool sameName(std::string_view a, std::string_view b);

    // nameAt(position) gives the name stored at a position of the owner's table.
    template <class NameAt> std::optional<std::uint32_t> find(std::string_view name, const NameAt& nameAt) const
    {
        return find(name, hash(name), nameAt);
    }

    // The same, for a name whose hash the caller has already worked out.
    template <class NameAt>
    std::optional<std::uint32_t> find(std::string_view name, std::uint32_t wanted, const NameAt& nameAt) const
    {
        if (slots_.empty())
            return std::nullopt;
        for (auto slot = wanted & mask(); slots_[slot].position != empty; slot = (slot + 1) & mask()) {
            if (slots_[slot].hash == wanted && sameName(nameAt(slots_[slot].position), name))
                return slots_[slot].position;
        }
        return std::nullopt;
    }

    // The name must not be in the index yet.
    void insert(std::string_view name, std::uint32_t position) { insert(hash(name), position); }
    void insert(std::uint32_t nameHash, std::uint32_t position);

    // Adds the name unless it is there already; returns whether it was added.
    template <class NameAt> bool insertIfAbsent(std::string_view name, std::uint32_t position, const NameAt& nameAt)
    {
        if ((count_ + 1) * 2 > slots_.size())
            grow();
        const auto wanted = hash(name);
        auto slot = wanted & mask();
        for (; slots_[slot].position != empty; slot = (slot + 1) & mask()) {
            if (slots_[slot].hash == wanted && sameName(nameAt(slots_[slot].position), name))
                return false;
        }
        slots_[slot] = {wanted, position};
        ++count_;
        return true;
    }

    template <class NameAt> void erase(std::string_view name, const NameAt& nameAt)
    {
        if (slots_.empty())
            return;
        const auto wanted = hash(name);
        auto slot = wanted & mask();
        while (slots_[slot].position != empty
            && !(slots_[slot].hash == wanted && sameName(nameAt(slots_[slot].position), name)))
            slot = (slot + 1) & mask();
        if (slots_[slot].position != empty)
            removeSlot(slot);
    }

    // Empties the index and keeps its room.
    void clear();
    // Makes room for the given number of names, so that adding them does not grow the index.
    void reserve(std::size_t names);

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = empty;
    };
    static constexpr std::uint32_t empty = UINT32_MAX;

    std::uint32_t mask() const { return static_cast<std::uint32_t>(slots_.size() - 1); }
    void place(Slot slot);
    void grow();
    void rehash(std::size_t slots);
    void removeSlot(std::uint32_t slot);

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

} // namespace platform
