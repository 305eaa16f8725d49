#pragma once
// A table of records named by handles. Each record added gets a handle value no record has had
// before, so a handle whose record was removed stays invalid for good instead of naming a newer
// record. Records are kept in handle order, which is the order they were added in; so adding
// is a step at the end, and the handle last added or found is found again without a search (a
// block is locked right after it is allocated, a window's record is asked for many times over).

#include <cstddef>
#include <cstdint>
#include <map>
#include <type_traits>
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
        last_ = records_.emplace_hint(records_.end(), key, std::move(record));
        return toHandle(key);
    }

    // The record behind a handle, or null for a handle that names no record.
    Record* find(Handle handle)
    {
        const auto key = toKey(handle);
        if (last_ == records_.end() || last_->first != key)
            last_ = records_.find(key);
        return last_ == records_.end() ? nullptr : &last_->second;
    }

    // False when the handle names no record.
    bool remove(Handle handle)
    {
        last_ = records_.end();
        return records_.erase(toKey(handle)) != 0;
    }

    std::size_t size() const { return records_.size(); }

    // Calls visit(record) for every record, in the order they were added.
    template <class Visit> void forEach(Visit visit) const
    {
        for (const auto& [key, record] : records_)
            visit(record);
    }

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

    std::map<std::uintptr_t, Record> records_;
    typename std::map<std::uintptr_t, Record>::iterator last_ = records_.end();
    std::uintptr_t nextHandle_;
};

} // namespace platform
