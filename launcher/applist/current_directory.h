#pragma once
// The directory the browse dialogs start in.

#include "platform/base/types.h"

// The process's working directory, taken fresh, into a PathBufferSize buffer: "/home/ann/bin",
// "/" for the root. When it does not fit, or there is none (it was removed), the empty text, with
// which the open-file dialog starts in its own default place.
void CurrentDirectory(LPSTR directory);
