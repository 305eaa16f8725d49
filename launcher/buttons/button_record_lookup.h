#pragma once
// Finding a desktop button's record in AppList.

#include <cstdint>

#include "platform/base/types.h"

struct AppData;

// The index of the first record in AppList whose button has this window handle, or the count of
// AppList when no record has. Records without a button never match.
std::int16_t ButtonRecordIndex(HWND button);

// The record at an index of AppList, or null when the index is not below the count.
AppData* AppListRecord(LONG index);
