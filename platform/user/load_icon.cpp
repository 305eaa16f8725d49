#include "platform/user/load_icon.h"

#include <map>

#include "platform/resources/builtin_icons.h"
#include "platform/resources/module_resources.h"
#include "platform/user/icon.h"

HICON LoadIcon(HINSTANCE instance, LPCSTR name)
{
    // A module's icon is a new icon object at every call, not a shared one: the launcher
    // destroys the icons of its desktop buttons, and a button's icon may come from here
    // (ICON_2), so destroying one must leave every other holder's icon intact.
    if (instance) {
        auto image = platform::LoadIconResourceImage(instance, name);
        return image ? platform::CreateIconFromImage(std::move(*image)) : nullptr;
    }
    // The built-in icons are shared: one object each, made on first use.
    static std::map<LPCSTR, HICON> builtins;
    if (const auto found = builtins.find(name); found != builtins.end())
        return found->second;
    auto image = platform::BuiltinIconImage(name);
    if (!image)
        return nullptr;
    return builtins.emplace(name, platform::CreateIconFromImage(std::move(*image))).first->second;
}
