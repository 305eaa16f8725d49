#pragma once
// What the host toolkit starts with: its standard options from the program's command line, and
// the display it will show on, tried before the toolkit starts so that a display that cannot be
// opened is reported in one line rather than by the toolkit's own abort.

#include <string>
#include <string_view>
#include <vector>

namespace platform::host {

// How an argument stands to the toolkit's standard options (-display NAME, -platform NAME,
// -style NAME, -reverse, ...), in one- or two-dash form.
enum class ToolkitOption { Unknown, Flag, WithValue };
ToolkitOption ClassifyToolkitOption(std::string_view argument);

// The toolkit options to hand to the application object when it is made. Call before anything
// uses the host.
void SetToolkitArguments(std::vector<std::string> arguments);
const std::vector<std::string>& ToolkitArguments();

struct DisplayCheck {
    bool usable = false;
    // The X display the toolkit will use (":1"; empty when none is set); on a platform without an
    // X display, that platform's display or name ("wayland-0", "offscreen").
    std::string name;
};

// Opens and closes a connection to the X display the toolkit will use; platforms that need no
// X display always pass.
DisplayCheck CheckDisplay();

} // namespace platform::host
