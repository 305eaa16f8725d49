#pragma once
// A table of records named by handles. Each record added gets a handle value no record has had
// before, so a handle whose record was removed stays invalid for good instead of naming a newer
// record. Lookups are constant time: a window's record is asked for on every message.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace platform {

template <class Handle, class Record> class HandleTable {
public:
    explicit HandleTable(std::uintptr_t firstHandle) : nextHandle_(firstHandle) {}
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    Handle add(Record record)
    {
        const std::uintptr_t key = nextHandle_++;
        records_.emplace(key, std::move(record));
        return toHandle(key);
    }

    // The record behind a handle, or null for a handle that names no record. The record stays
    // where it is until it is removed, whatever else is added.
    Record* find(Handle handle)
    {
        const auto found = records_.find(toKey(handle));
        return found == records_.end() ? nullptr : &found->second;
    }

    // False when the handle names no record.
    bool remove(Handle handle) { return records_.erase(toKey(handle)) != 0; }

    std::size_t size() const { return records_.size(); }

private:
    static std::uintptr_t toKey(Handle handle)
    {
        if constexpr (std::is_pointer_v<Handle>)
            return reinterpret_cast<std::uintptr_t>(handle);
        else
            return static_cast<std::uintptr_t>(handle);
    }

    static Handle toHandle(std::uintptr_t key)
    {
        if constexpr (std::is_pointer_v<Handle>)
            return reinterpret_cast<Handle>(key);
        else
            return static_cast<Handle>(key);
    }

    std::unordered_map<std::uintptr_t, Record> records_;
    std::uintptr_t nextHandle_;
};

} // namespace platform
