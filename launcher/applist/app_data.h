#pragma once
// One application of the list: what the settings file stores for it, and its desktop button.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "launcher/applist/fixed_text.h"
#include "launcher/applist/path_field.h"
#include "platform/base/text_limits.h"
#include "platform/base/types.h"

class AppButton;

// The editing commands store titles of at most 22 characters, the settings file supplies up to
// 23; the field holds 22 characters of any script (a character takes up to 4 bytes) and the NUL.
inline constexpr std::size_t StoredTitleCharacters = 22;
inline constexpr std::size_t LoadedTitleCharacters = 23;
inline constexpr std::size_t TitleFieldSize = 4 * StoredTitleCharacters + 1;

// An entry's texts as the settings file holds them, when one of them is longer than its field.
struct OverlongTexts {
    std::string commandLine;
    std::string workDir;
    std::string iconFile;

    // A command line or working directory held cut would start the wrong thing.
    bool startable() const
    {
        constexpr auto limit = static_cast<std::size_t>(platform::MaxPathLength);
        return commandLine.size() <= limit && workDir.size() <= limit;
    }
};

struct AppData {
    PathField CommandLine;
    char Title[TitleFieldSize] = {};
    PathField WorkDir;
    PathField IconFile;
    std::int16_t IconIndex = 0;
    std::int16_t ButtonX = 0;
    std::int16_t ButtonY = 0;
    bool DropFiles = false; // files dropped on the button start the program with them
    HICON Icon = nullptr;
    AppButton* Button = nullptr;
    // Set when the settings file held a longer text than its field takes: the fields hold it
    // cut, a save writes back what the file held, so nothing of it is lost, and a command line
    // or working directory held cut is never started.
    std::optional<OverlongTexts> overlong;
};
