#include "platform/shell/icon_host_program.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "platform/host/image_decoding.h"
#include "platform/host/theme_icon_lookup.h"
#include "platform/iconformat/icon_scaling.h"
#include "platform/shell/icon_desktop_entry_lookup.h"

namespace platform {
namespace {

// Older desktop entries name theme icons with a picture extension, which theme names leave out.
std::string ThemeName(std::string name)
{
    constexpr std::array<std::string_view, 3> pictureExtensions{".png", ".svg", ".xpm"};
    for (const auto extension : pictureExtensions) {
        if (name.size() > extension.size() && name.ends_with(extension)) {
            name.resize(name.size() - extension.size());
            break;
        }
    }
    return name;
}

std::optional<Image> NamedIcon(const std::string& icon, int side)
{
    if (icon.front() == '/')
        return host::DecodePictureFile(icon, side);
    return host::ThemeIconImage(ThemeName(icon), side);
}

} // namespace

std::optional<Image> HostProgramIcon(const std::string& programPath, int side)
{
    // A name the theme resolves to a picture that shows nothing is no icon.
    std::optional<Image> picture;
    if (const auto icon = FindDesktopEntryIcon(programPath))
        picture = NamedIcon(*icon, side);
    if (!picture || IsBlankImage(*picture))
        picture = host::ThemeIconImage(std::filesystem::path(programPath).filename().string(), side);
    if (!picture || IsBlankImage(*picture))
        return std::nullopt;
    return ScaleIconImage(*picture, side);
}

} // namespace platform
