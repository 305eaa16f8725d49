#pragma once
// The process's file creation mask (umask), which the installed files' permission bits respect
// as those of any file the user creates would.

#include <sys/types.h>

namespace ardwick {

// The permission bits less those the umask takes away.
mode_t WithoutMaskedBits(mode_t permissions);

} // namespace ardwick
