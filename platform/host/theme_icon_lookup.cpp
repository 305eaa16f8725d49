/*
 * Turns an icon name into an image through the toolkit's icon theme search. A lookup first makes
 * sure the application object exists, then extends the toolkit's process-wide search paths, and
 * only then asks for the icon, since the paths must be in place for it to be found.
 */
#include "platform/host/theme_icon_lookup.h"

#include <mutex>

#include <QIcon>
#include <QPixmap>
#include <QStandardPaths>

#include "platform/host/application.h"
#include "platform/host/host_text.h"
#include "platform/host/image_decoding.h"

namespace platform::host {
namespace {

void AppendMissing(QStringList& list, const QStringList& additions)
{
    // Additions go behind the entries already there, so those are still searched first: {A, B}
    // with {B, C} gives {A, B, C}.
    for (const auto& entry : additions) {
        if (!list.contains(entry))
            list.append(entry);
    }
}

QStringList DataSubdirectories(const QString& name)
{
    QStringList directories;
    for (const auto& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        directories.append(data + '/' + name);
    return directories;
}

// Makes the toolkit search where the XDG icon theme rules say icons live, once. A desktop's
// own theme settings are kept; only what is missing is added.
void UseDesktopIconDirectories()
{
    static std::once_flag configured;
    std::call_once(configured, [] {
        QStringList themePaths = QIcon::themeSearchPaths();
        AppendMissing(themePaths, DataSubdirectories("icons"));
        QIcon::setThemeSearchPaths(themePaths);
        QStringList pictureDirectories = QIcon::fallbackSearchPaths();
        AppendMissing(pictureDirectories, DataSubdirectories("pixmaps"));
        QIcon::setFallbackSearchPaths(pictureDirectories);
        // A theme name that is already set stays as it is.
        if (QIcon::themeName().isEmpty())
            QIcon::setThemeName("hicolor");
    });
}

} // namespace

std::optional<Image> ThemeIconImage(const std::string& name, int side)
{
    if (name.empty())
        return std::nullopt;
    EnsureApplication();
    UseDesktopIconDirectories();
    const QIcon icon = QIcon::fromTheme(ToHostText(name));
    if (icon.isNull())
        return std::nullopt;
    // The ratio 1.0 keeps the result in plain pixels: side 32 asks for 32 pixels, not 64 on a
    // doubled display.
    return ImageFromQImage(icon.pixmap(QSize(side, side), 1.0).toImage());
}

} // namespace platform::host
