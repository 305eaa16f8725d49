#pragma once
// The text of a startup-notification message: a type ("new", "change", "remove") and key=value
// pairs, as launchers, window managers and started programs exchange them on the root window.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::host {

struct StartupMessage {
    std::string type;
    std::vector<std::pair<std::string, std::string>> values; // in the order written

    // The value of key, or nothing when the message has none.
    std::optional<std::string> value(std::string_view key) const;
};

// "type: KEY=value KEY=value": a value with a blank, quote or backslash, or an empty one, is put
// in double quotes, with quotes and backslashes escaped by a backslash.
std::string FormatStartupMessage(const StartupMessage& message);

// The message read back: values quoted or not, escapes undone. Nothing for a text without the
// "type:" at its start.
std::optional<StartupMessage> ParseStartupMessage(std::string_view text);

} // namespace platform::host
