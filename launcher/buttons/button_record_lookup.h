#pragma once
// Finding a desktop button's record in AppList, and a record's button window.

#include "platform/base/types.h"

struct AppData;

// The index of the first record in AppList whose button has this window handle, or the count of
// AppList when no record has. Records without a button never match. The index is as wide as the
// count, so that a list of more than 32,767 records is searched to its end.
LONG ButtonRecordIndex(HWND button);

// The window of the record's desktop button, or null when the record has no button.
HWND ButtonWindow(const AppData& record);

// The record at an index of AppList, or null when the index is not below the count.
AppData* AppListRecord(LONG index);
