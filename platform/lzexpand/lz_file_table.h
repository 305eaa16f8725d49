#pragma once
// The files opened by LZOpenFile, by handle. The table owns each descriptor: LZClose closes
// it, and whatever is still open is closed when the program ends. Handles are never reused,
// so a closed handle stays invalid.

#include <map>

#include "platform/base/types.h"
#include "platform/base/unique_fd.h"

namespace platform {

struct LzOpenFile {
    UniqueFd descriptor;
    bool compressed = false; // an SZDD file, expanded when copied
};

class LzFileTable {
public:
    static LzFileTable& Instance();

    HFILE Add(LzOpenFile file);
    // The open file behind handle, or null when the handle is not open.
    LzOpenFile* Find(HFILE handle);
    void Remove(HFILE handle);

private:
    std::map<HFILE, LzOpenFile> files_;
    HFILE nextHandle_ = 1;
};

} // namespace platform
