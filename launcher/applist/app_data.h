#pragma once
// One application of the list: what the settings file stores for it, and its desktop button.

#include <cstdint>

#include "launcher/applist/fixed_text.h"
#include "platform/base/types.h"

class AppButton;

struct AppData {
    char CommandLine[PathBufferSize] = {};
    char Title[24] = {};
    char WorkDir[PathBufferSize] = {};
    char IconFile[PathBufferSize] = {};
    std::int16_t IconIndex = 0;
    std::int16_t ButtonX = 0;
    std::int16_t ButtonY = 0;
    HICON Icon = nullptr;
    AppButton* Button = nullptr;
    // The settings file held a longer command line or working directory than its field takes:
    // what the record holds is cut, so it is never started.
    bool cutOnLoad = false;
};
