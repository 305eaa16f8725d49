/*
 * Finds the handler entry for a message by trying a class's entries in order, then its base
 * table's, so a derived class's entry hides the base's. The base table is held by pointer and must
 * outlive this one.
 */
#include "platform/owl/response_table.h"

#include "platform/base/values/messages.h"

TResponseEntry::TResponseEntry(Kind kind, UINT key, UINT code, Handler handler)
    : kind_(kind), key_(key), code_(code), handler_(std::move(handler))
{
}

bool TResponseEntry::Matches(UINT message, WPARAM wParam) const
{
    switch (kind_) {
    case Kind::Message: return message == key_;
    // A high word of 0 covers menu items and also button clicks, as BN_CLICKED is 0.
    case Kind::Command: return message == WM_COMMAND && HIWORD(wParam) == 0 && LOWORD(wParam) == key_;
    case Kind::Notification:
        return message == WM_COMMAND && HIWORD(wParam) == code_ && LOWORD(wParam) == static_cast<WORD>(key_);
    }
    return false;
}

TResponseTable::TResponseTable(std::vector<TResponseEntry> entries, const TResponseTable* base)
    : entries_(std::move(entries)), base_(base)
{
}

const TResponseEntry* TResponseTable::Find(UINT message, WPARAM wParam) const
{
    for (const auto* table = this; table; table = table->base_)
        for (const auto& entry : table->entries_)
            if (entry.Matches(message, wParam))
                return &entry;
    return nullptr;
}
