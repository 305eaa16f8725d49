#pragma once
// The records of the application list live in global memory, so that running out of memory
// shows as a null record, as on an exhausted heap (and tests can bring that about).

#include <memory>

#include "launcher/applist/app_data.h"

// A new record with every field empty or zero, or null when no memory can be had.
AppData* AllocateAppData();
// Frees a record from AllocateAppData; null is ignored.
void FreeAppData(AppData* record);

struct AppDataDeleter {
    void operator()(AppData* record) const { FreeAppData(record); }
};

// A record not yet handed to the list's owner.
using OwnedAppData = std::unique_ptr<AppData, AppDataDeleter>;
