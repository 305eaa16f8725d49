#pragma once
// ARRAY: a growable array of pointers in one global block, locked for the array's whole life
// so that reading a slot is a plain memory access. It owns only its slot block, never the
// objects the slots point to.

#include "platform/base/types.h"

class ARRAY {
public:
    ARRAY(BYTE initialCapacity, BYTE growthStep);
    ~ARRAY();
    ARRAY(const ARRAY&) = delete;
    ARRAY& operator=(const ARRAY&) = delete;

    // 0 when appended; 1 when the block could not grow, with nothing changed.
    WORD Add(void* item);
    // 1 when removed; 0 when index is not below the count, with nothing changed.
    WORD RemoveAt(DWORD index);
    LONG Count() const { return ItemCount; }
    // The pointer in a used slot; the caller keeps index below Count().
    void* At(LONG index) const { return Items[index]; }
    DWORD GetCapacity() const { return Capacity; }

private:
    // 0 when the block grew by GrowBy slots; 1 when it could not, with nothing changed.
    WORD Grow();

    BYTE GrowBy;
    DWORD Capacity;
    LONG ItemCount = 0;
    HGLOBAL BlockHandle = nullptr;
    void** Items = nullptr;
};
