/*
 * Asks ExtractIcon for index -1, which yields the number of icons, not a handle.
 */
#include "launcher/iconpicker/icon_count.h"

#include <cstdint>

#include "launcher/shell/program_state.h"
#include "platform/shell/extract_icon.h"

int IconCount(LPCSTR file)
{
    const HICON count = ExtractIcon(AppInstance, file, static_cast<UINT>(-1));
    return static_cast<int>(reinterpret_cast<std::intptr_t>(count));
}
