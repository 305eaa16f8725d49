#include "platform/kernel/profile_name_index.h"

namespace platform {
namespace {

constexpr char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

constexpr std::size_t initialSlots = 16;

} // namespace

std::uint32_t ProfileNameIndex::hash(std::string_view name)
{
    // FNV-1a over the case-folded bytes, then a final mix so the low bits spread well.
    std::uint32_t value = 2166136261u;
    for (const char c : name) {
        value ^= static_cast<unsigned char>(folded(c));
        value *= 16777619u;
    }
    value ^= value >> 16;
    value *= 0x85ebca6bu;
    value ^= value >> 13;
    return value;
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

void ProfileNameIndex::insert(std::string_view name, std::uint32_t position)
{
    if ((count_ + 1) * 2 > slots_.size())
        grow();
    place({ hash(name), position });
    ++count_;
}

void ProfileNameIndex::clear()
{
    slots_.clear();
    count_ = 0;
}

void ProfileNameIndex::place(Slot entry)
{
    auto slot = entry.hash & mask();
    while (slots_[slot].position != empty)
        slot = (slot + 1) & mask();
    slots_[slot] = entry;
}

void ProfileNameIndex::grow()
{
    std::vector<Slot> old(slots_.empty() ? initialSlots : slots_.size() * 2);
    old.swap(slots_);
    for (const auto& entry : old) {
        if (entry.position != empty)
            place(entry);
    }
}

void ProfileNameIndex::removeSlot(std::uint32_t slot)
{
    // Backward-shift deletion: move each later slot of the run into the hole when its home
    // position does not lie (cyclically) between the hole and the slot itself.
    auto hole = slot;
    for (auto next = (hole + 1) & mask(); slots_[next].position != empty; next = (next + 1) & mask()) {
        const auto home = slots_[next].hash & mask();
        const bool homeBetweenHoleAndNext = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        if (!homeBetweenHoleAndNext) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    slots_[hole] = Slot {};
    --count_;
}

} // namespace platform
