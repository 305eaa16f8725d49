#include "platform/kernel/profile_name_index.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

namespace platform {
namespace {

constexpr char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

constexpr std::size_t initialSlots = 16;

} // namespace

std::uint32_t ProfileNameIndex::hash(std::string_view name)
{
    // Eight bytes at a time. Setting bit 5 of every byte makes capitals and small letters equal;
    // it also pairs a few other characters ('@' with '`', '[' with '{'), which only costs an
    // occasional comparison, since names are compared exactly after the hash.
    constexpr std::uint64_t caseBits = 0x2020202020202020ull;
    std::uint64_t value = 0x9e3779b97f4a7c15ull ^ name.size();
    const auto mix = [&value](std::uint64_t word) {
        value ^= word | caseBits;
        value *= 0xff51afd7ed558ccdull;
        value ^= value >> 32;
    };
    std::size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, name.data() + at, 8);
        mix(word);
    }
    if (at < name.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data() + at, name.size() - at);
        mix(word);
    }
    value ^= value >> 29;
    value *= 0xc4ceb9fe1a85ec53ull;
    value ^= value >> 32;
    return static_cast<std::uint32_t>(value);
}

bool ProfileNameIndex::sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (folded(a[i]) != folded(b[i]))
            return false;
    }
    return true;
}

void ProfileNameIndex::insert(std::uint32_t nameHash, std::uint32_t position)
{
    if ((count_ + 1) * 2 > slots_.size())
        grow();
    place({nameHash, position});
    ++count_;
}

void ProfileNameIndex::clear()
{
    std::fill(slots_.begin(), slots_.end(), Slot{});
    count_ = 0;
}

void ProfileNameIndex::place(Slot entry)
{
    auto slot = entry.hash & mask();
    while (slots_[slot].position != empty)
        slot = (slot + 1) & mask();
    slots_[slot] = entry;
}

void ProfileNameIndex::reserve(std::size_t names)
{
    auto slots = std::max(slots_.size(), initialSlots);
    while (names * 2 > slots)
        slots *= 2;
    if (slots > slots_.size())
        rehash(slots);
}

void ProfileNameIndex::grow() { rehash(slots_.empty() ? initialSlots : slots_.size() * 2); }

void ProfileNameIndex::rehash(std::size_t slots)
{
    std::vector<Slot> old(slots);
    old.swap(slots_);
    for (const auto& entry : old) {
        if (entry.position != empty)
            place(entry);
    }
}

void ProfileNameIndex::sortByHome(std::vector<Named>& names) const
{
    // A stable radix sort on the home slot's bits, in as few passes of at most 11 bits as the
    // table's size needs (two for a quarter of a million slots).
    constexpr int mostBitsPerPass = 11;
    const int bits = std::countr_zero(slots_.size());
    const int passes = (bits + mostBitsPerPass - 1) / mostBitsPerPass;
    if (passes == 0 || names.size() < 2)
        return;
    const int bitsPerPass = (bits + passes - 1) / passes;
    std::vector<std::uint32_t> starts(std::size_t{1} << bitsPerPass);
    std::vector<Named> sorted(names.size());
    for (int pass = 0; pass < passes; ++pass) {
        const auto digit
            = [&](const Named& name) { return ((name.hash & mask()) >> (pass * bitsPerPass)) & (starts.size() - 1); };
        std::fill(starts.begin(), starts.end(), 0);
        for (const auto& name : names)
            ++starts[digit(name)];
        std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), 0u);
        for (const auto& name : names)
            sorted[starts[digit(name)]++] = name;
        names.swap(sorted);
    }
}

void ProfileNameIndex::removeSlot(std::uint32_t slot)
{
    // Backward-shift deletion: move each later slot of the run into the hole when its home
    // position does not lie (cyclically) between the hole and the slot itself.
    auto hole = slot;
    for (auto next = (hole + 1) & mask(); slots_[next].position != empty; next = (next + 1) & mask()) {
        const auto home = slots_[next].hash & mask();
        const bool homeBetweenHoleAndNext
            = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        if (!homeBetweenHoleAndNext) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    slots_[hole] = Slot{};
    --count_;
}

} // namespace platform
