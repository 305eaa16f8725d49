#pragma once
// The files of a WM_DROPFILES drop, for the windows of the launcher that take dropped files.

#include <string>
#include <vector>

#include "platform/base/types.h"

// Every dropped path, in the order of the drop; the drop is finished (released) after reading.
std::vector<std::string> TakeDroppedFiles(HDROP drop);
