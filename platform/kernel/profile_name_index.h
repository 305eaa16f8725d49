#pragma once
// A hash index from names, compared without regard to ASCII case, to positions in a table that
// the index does not own (the lines of a profile section, the sections of a profile file).
// Open addressing with linear probing; each slot keeps its name's hash, so growing the table
// never reads the names again, and erasing shifts later slots back instead of leaving marks.
// A whole index is built in one pass over its table (assign): a large section's keys are
// indexed at the speed of a pass over memory, not at that of a cache miss per key.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

class ProfileNameIndex {
public:
    // A name's hash and its position in the owner's table.
    struct Named {
        std::uint32_t hash = 0;
        std::uint32_t position = empty;
    };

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

    // Empties the index and indexes the given names; of names that are the same, the one earliest
    // in names is kept. Returns how many names were left out for that. The names are put in
    // order of their home slots, so the table is filled from its start to its end.
    template <class NameAt> std::size_t assign(std::vector<Named> names, const NameAt& nameAt)
    {
        clear();
        reserve(names.size());
        sortByHome(names);
        std::size_t leftOut = 0;
        std::size_t sameHomeFrom = 0; // where the names of the current home start in names
        std::uint32_t next = 0;       // the first slot after those filled so far
        std::vector<Named> wrapping;  // names whose run of slots goes past the table's end
        for (std::size_t at = 0; at < names.size(); ++at) {
            const auto name = names[at];
            const auto home = name.hash & mask();
            if (at > 0 && home != (names[at - 1].hash & mask()))
                sameHomeFrom = at;
            // A name equal to one before it has the same hash, so the same home.
            const auto earlier = std::span(names).subspan(sameHomeFrom, at - sameHomeFrom);
            if (std::ranges::any_of(earlier, [&](const Named& other) {
                    return other.hash == name.hash && sameName(nameAt(other.position), nameAt(name.position));
                })) {
                ++leftOut;
                continue;
            }
            const auto slot = std::max(home, next);
            if (slot > mask()) {
                wrapping.push_back(name);
                continue;
            }
            slots_[slot] = name;
            next = slot + 1;
        }
        for (const auto& wrapped : wrapping)
            place(wrapped);
        count_ = names.size() - leftOut;
        return leftOut;
    }

    // Empties the index and keeps its room.
    void clear();
    // Makes room for the given number of names, so that adding them does not grow the index.
    void reserve(std::size_t names);

private:
    using Slot = Named;
    static constexpr std::uint32_t empty = UINT32_MAX;

    std::uint32_t mask() const { return static_cast<std::uint32_t>(slots_.size() - 1); }
    void place(Slot slot);
    void grow();
    void rehash(std::size_t slots);
    void removeSlot(std::uint32_t slot);
    // Orders names by their home slots in this table, names of one home keeping their order.
    void sortByHome(std::vector<Named>& names) const;

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

} // namespace platform
