#pragma once
// One application of the list: what the settings file stores for it, and its desktop button.

#include <cstdint>

#include "platform/base/types.h"

class AppButton;

struct AppData {
    char CommandLine[128] = {};
    char Title[24] = {};
    char WorkDir[128] = {};
    char IconFile[128] = {};
    std::int16_t IconIndex = 0;
    std::int16_t ButtonX = 0;
    std::int16_t ButtonY = 0;
    bool DropFiles = false; // files dropped on the button start the program with them
    HICON Icon = nullptr;
    AppButton* Button = nullptr;
};
