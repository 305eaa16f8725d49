#pragma once
// The search by the beginning of an entry that list boxes and combo boxes share
// (LB_FINDSTRING, LB_SELECTSTRING, CB_FINDSTRING, CB_SELECTSTRING).

#include <optional>
#include <string_view>

#include "platform/base/text.h"

namespace platform {

// The first entry after start (from the top for -1 or any index outside the list) whose text
// begins with prefix, by ASCII case folding, going round to start itself. Entries is a host
// list with count() and item(index).
template <typename Entries>
std::optional<int> FindEntryWithPrefix(const Entries& entries, int start, std::string_view prefix)
{
    const int count = entries.count();
    const int first = start < 0 || start >= count ? 0 : start + 1;
    for (int k = 0; k < count; ++k) {
        const int index = (first + k) % count;
        if (StartsWithIgnoringCase(entries.item(index), prefix))
            return index;
    }
    return std::nullopt;
}

} // namespace platform
