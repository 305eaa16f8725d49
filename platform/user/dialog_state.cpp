/*
 * Maps dialog windows to their state; a map's entries stay in place, so a found pointer holds
 * until that dialog's own entry is removed.
 */
#include "platform/user/dialog_state.h"

#include <map>

namespace platform {
namespace {

std::map<HWND, DialogState>& states()
{
    static std::map<HWND, DialogState> table;
    return table;
}

} // namespace

DialogState* FindDialogState(HWND dialog)
{
    const auto found = states().find(dialog);
    return found == states().end() ? nullptr : &found->second;
}

// Adding a handle that is already present resets its state to the defaults.
DialogState& AddDialogState(HWND dialog) { return states()[dialog] = DialogState{}; }

void RemoveDialogState(HWND dialog) { states().erase(dialog); }

} // namespace platform
