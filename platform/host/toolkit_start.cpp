/*
 * Keeps the toolkit's command-line options in one process-wide list and works out from them, with
 * the environment as second choice, which platform and display will be used. The list has to be
 * set before the display check, which reads -platform and -display from it. Only the X platform is
 * tried with a real connection; others are reported as usable by name alone.
 */
#include "platform/host/toolkit_start.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include <X11/Xlib.h>

namespace platform::host {
namespace {

// The toolkit's standard options, as its application object and its X11 platform read them.
constexpr std::array<std::string_view, 16> optionsWithValue{"display", "platform", "platformpluginpath",
    "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle", "geometry", "title", "name", "session",
    "style", "stylesheet", "qmljsdebugger", "dialogs"};
constexpr std::array<std::string_view, 6> flagOptions{"reverse", "widgetcount", "sync", "nograb", "dograb",
    "testability"};
// The options the toolkit also takes in the form -NAME=VALUE.
constexpr std::array<std::string_view, 3> optionsWithJoinedValue{"style", "stylesheet", "qmljsdebugger"};

template <std::size_t N> bool contains(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string>& storedArguments()
{
    static std::vector<std::string> arguments;
    return arguments;
}

// The value of -NAME VALUE (or --NAME VALUE) among the toolkit arguments; empty when not given.
std::string argumentValue(std::string_view name)
{
    const auto& arguments = storedArguments();
    // The loop stops one short of the end, so an option given last, without a value, counts as not
    // given. The first match wins.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        // One dash is left by now: "--display" has become "-display", whose 8 characters are the 7
        // of the name plus one.
        if (argument.size() == name.size() + 1 && argument.substr(1) == name)
            return arguments[i + 1];
    }
    return {};
}

// The first platform the toolkit will try, without its options: -platform, else QT_QPA_PLATFORM.
std::string platformName()
{
    std::string name = argumentValue("platform");
    if (name.empty())
        if (const char* fromEnvironment = std::getenv("QT_QPA_PLATFORM"))
            name = fromEnvironment;
    // Cuts at the first separator: "xcb:a;wayland" gives "xcb". Without a separator the whole name
    // stays.
    return name.substr(0, name.find_first_of(";:"));
}

std::string environmentValue(const char* name, const char* otherwise)
{
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    return value && *value ? value : otherwise;
}

} // namespace

ToolkitOption ClassifyToolkitOption(std::string_view argument)
{
    if (!argument.starts_with('-'))
        return ToolkitOption::Unknown;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    if (contains(optionsWithValue, argument))
        return ToolkitOption::WithValue;
    if (contains(flagOptions, argument))
        return ToolkitOption::Flag;
    // The joined form carries its own value, so "-style=fusion" is a Flag and the caller must not
    // take the next argument along with it.
    const auto equals = argument.find('=');
    if (equals != std::string_view::npos && contains(optionsWithJoinedValue, argument.substr(0, equals)))
        return ToolkitOption::Flag;
    return ToolkitOption::Unknown;
}

void SetToolkitArguments(std::vector<std::string> arguments) { storedArguments() = std::move(arguments); }

const std::vector<std::string>& ToolkitArguments() { return storedArguments(); }

DisplayCheck CheckDisplay()
{
    const std::string platform = platformName();
    if (platform == "wayland")
        return {true, environmentValue("WAYLAND_DISPLAY", "wayland-0")};
    // An empty name goes on to the X check, just as "xcb" does.
    if (!platform.empty() && platform != "xcb")
        return {true, platform};

    const std::string requested = argumentValue("display");
    // Null makes Xlib fall back to the DISPLAY variable, both when opening and when naming the
    // display below.
    const char* name = requested.empty() ? nullptr : requested.c_str();
    Display* display = XOpenDisplay(name);
    if (display)
        XCloseDisplay(display);
    // Asked for even when opening failed, so that the caller can name the display that did not
    // open.
    const char* shownName = XDisplayName(name);
    return {display != nullptr, shownName ? shownName : ""};
}

} // namespace platform::host
