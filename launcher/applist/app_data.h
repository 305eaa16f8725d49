#pragma once
// One application of the list: what the settings file stores for it, and its desktop button.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "launcher/applist/fixed_text.h"
#include "platform/base/types.h"

class AppButton;

// The editing commands store titles of at most 22 characters, the settings file supplies up to
// 23; the field holds 22 characters of any script (a character takes up to 4 bytes) and the NUL.
inline constexpr std::size_t StoredTitleCharacters = 22;
inline constexpr std::size_t LoadedTitleCharacters = 23;
inline constexpr std::size_t TitleFieldSize = 4 * StoredTitleCharacters + 1;

// An entry's texts as the settings file holds them, when its command line or working directory
// is longer than its field takes.
struct OverlongTexts {
    std::string commandLine;
    std::string workDir;
    std::string iconFile;
};

struct AppData {
    char CommandLine[PathBufferSize] = {};
    char Title[TitleFieldSize] = {};
    char WorkDir[PathBufferSize] = {};
    char IconFile[PathBufferSize] = {};
    std::int16_t IconIndex = 0;
    std::int16_t ButtonX = 0;
    std::int16_t ButtonY = 0;
    HICON Icon = nullptr;
    AppButton* Button = nullptr;
    // Set when the settings file held a longer command line or working directory than its field
    // takes: the fields hold them cut, so the entry is never started, and a save writes back
    // what the file held, so nothing of it is lost.
    std::optional<OverlongTexts> overlong;
};
