#include "launcher/buttons/button_record_lookup.h"

#include "launcher/applist/app_data.h"
#include "launcher/applist/array.h"
#include "launcher/buttons/app_button.h"
#include "launcher/shell/program_state.h"

LONG ButtonRecordIndex(HWND button)
{
    LONG index = 0;
    for (; index < AppList->Count(); ++index) {
        const AppButton* candidate = AppListRecord(index)->Button;
        if (candidate && candidate->GetHandle() == button)
            break;
    }
    return index;
}

HWND ButtonWindow(const AppData& record) { return record.Button ? record.Button->GetHandle() : nullptr; }

AppData* AppListRecord(LONG index)
{
    // The count that ButtonRecordIndex returns for no match fails this test, so its result can be
    // passed here unchecked and gives null.
    return index >= 0 && index < AppList->Count() ? static_cast<AppData*>(AppList->At(index)) : nullptr;
}
