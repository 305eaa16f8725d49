/*
 * Keeps the process-wide table of window classes and answers questions about the class behind a
 * window. Registration copies the caller's data into a record that owns its strings, and the table
 * holds that record from then on, since nothing here erases an entry. Window creation looks the
 * record up by name and keeps a plain pointer to it. Changes made through one window's handle
 * therefore reach every window of the class.
 */
#include "platform/user/window_class.h"

#include <cstring>
#include <map>
#include <memory>

#include "platform/base/text.h"
#include "platform/base/values/window_styles.h"
#include "platform/user/controls/system_classes.h"
#include "platform/user/registered_class.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

using ClassTable = std::map<std::string, std::unique_ptr<RegisteredClass>, CaseInsensitiveLess>;

// The local static is built on first use, so a class can be registered during static
// initialisation whatever the order of the source files.
ClassTable& classes()
{
    static ClassTable table;
    return table;
}

} // namespace

RegisteredClass* FindRegisteredClass(LPCSTR className)
{
    RegisterSystemClasses();
    // A small integer passed as a name is an atom, not an address, and comparing it as a string
    // would read invalid memory.
    if (!className || IS_INTRESOURCE(className))
        return nullptr;
    const auto found = classes().find(className);
    return found == classes().end() ? nullptr : found->second.get();
}

} // namespace platform

WORD RegisterClass(const WNDCLASS* windowClass)
{
    if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc)
        return 0;
    // Comes before the duplicate check, so that names held by system classes count as taken.
    platform::RegisterSystemClasses();
    auto& table = platform::classes();
    if (table.count(windowClass->lpszClassName))
        return 0;
    auto record = std::make_unique<platform::RegisteredClass>();
    record->name = windowClass->lpszClassName;
    record->fields = *windowClass;
    // The two string pointers in the copied fields still point at the caller's memory. They are
    // redirected to strings owned by the record, which stay put because the record is on the heap
    // and only its unique_ptr moves. An integer menu name is kept as it is.
    if (windowClass->lpszMenuName && !IS_INTRESOURCE(windowClass->lpszMenuName)) {
        record->menuName = windowClass->lpszMenuName;
        record->fields.lpszMenuName = record->menuName.c_str();
    }
    record->fields.lpszClassName = record->name.c_str();
    table.emplace(record->name, std::move(record));
    // The size is taken after the insertion, so a first entry would yield 0xC001, and the growing
    // table gives the next class a new number.
    return static_cast<WORD>(0xC000 + table.size());
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* windowClass)
{
    const auto* record = platform::FindRegisteredClass(className);
    if (!record)
        return FALSE;
    // A null output pointer turns the call into a test for existence. The strings in the copy
    // belong to the class record and must not be freed.
    if (windowClass)
        *windowClass = record->fields;
    return TRUE;
}

// A result of 0 can mean a dead handle, an index not listed here or a handle that is really null.
std::uintptr_t GetClassLongPtr(HWND window, int index)
{
    const auto* record = platform::FindWindowRecord(window);
    if (!record || !record->windowClass)
        return 0;
    const auto& fields = record->windowClass->fields;
    switch (index) {
    case GCW_HICON: return reinterpret_cast<std::uintptr_t>(fields.hIcon);
    case GCW_HCURSOR: return reinterpret_cast<std::uintptr_t>(fields.hCursor);
    case GCW_HBRBACKGROUND: return reinterpret_cast<std::uintptr_t>(fields.hbrBackground);
    default: return 0;
    }
}

std::uintptr_t SetClassLongPtr(HWND window, int index, std::uintptr_t value)
{
    auto* record = platform::FindWindowRecord(window);
    if (!record || !record->windowClass)
        return 0;
    auto& fields = record->windowClass->fields;
    // Must be read before the switch overwrites the field, as the caller gets the old value back.
    const auto previous = GetClassLongPtr(window, index);
    switch (index) {
    case GCW_HICON: fields.hIcon = reinterpret_cast<HICON>(value); break;
    case GCW_HCURSOR: fields.hCursor = reinterpret_cast<HCURSOR>(value); break;
    case GCW_HBRBACKGROUND: fields.hbrBackground = reinterpret_cast<HBRUSH>(value); break;
    default: return 0;
    }
    return previous;
}

// Only the low 16 bits survive: 0x12345 comes back as 0x2345.
WORD GetClassWord(HWND window, int index) { return static_cast<WORD>(GetClassLongPtr(window, index)); }

WORD SetClassWord(HWND window, int index, WORD value)
{
    return static_cast<WORD>(SetClassLongPtr(window, index, value));
}

int GetClassName(HWND window, LPSTR buffer, int size)
{
    const auto* record = platform::FindWindowRecord(window);
    if (!record || !record->windowClass || size <= 0)
        return 0;
    return platform::CopyToBuffer(record->windowClass->name, buffer, size);
}
