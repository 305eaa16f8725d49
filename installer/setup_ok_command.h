#pragma once
// The SETUP dialog's OK command: checks the entered target directory, makes it when the user
// asks for that, copies the installed files into it and tells the user how that went.

#include "platform/base/types.h"

namespace ardwick {

enum class SetupOutcome {
    StayOpen, // nothing was copied; the user can correct the entry or cancel
    Complete, // every file was installed and the user was told so
    Failed,   // a copy failed and the user was told so
};

SetupOutcome RunSetupOkCommand(HWND dialog);

} // namespace ardwick
