#pragma once
// A handle from LZOpenFile, closed with LZClose when its owner goes.

#include "platform/lzexpand/lz_file.h"

namespace ardwick {

class LzFileHandle {
public:
    explicit LzFileHandle(HFILE handle) : handle_(handle) {}
    LzFileHandle(const LzFileHandle&) = delete;
    LzFileHandle& operator=(const LzFileHandle&) = delete;
    ~LzFileHandle() { close(); }

    bool isOpen() const { return handle_ >= 0; }
    HFILE get() const { return handle_; }

    void close()
    {
        if (isOpen())
            LZClose(handle_);
        handle_ = HFILE_ERROR;
    }

private:
    HFILE handle_;
};

} // namespace ardwick
