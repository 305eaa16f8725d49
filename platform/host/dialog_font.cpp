#include "platform/host/dialog_font.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include "platform/host/application.h"
#include "platform/host/device_pixels.h"
#include "platform/host/look.h"

namespace platform::host {
namespace {

// Point sizes are taken at the classic 96 dots per inch, so a dialog has the same pixel
// size on every desktop.
constexpr int DotsPerInch = 96;

} // namespace

QFont DesktopFont(const FontDescription* font)
{
    if (!font || font->faceName.empty())
        return SystemFont();
    // Every face a template may name maps to the desktop's sans-serif: the classic faces
    // ("Helv", "MS Sans Serif") do not exist on the desktop.
    QFont desktop(QStringLiteral("Sans Serif"));
    desktop.setStyleHint(QFont::SansSerif);
    desktop.setPixelSize((font->pointSize * DotsPerInch + 36) / 72);
    // Set outright, so that the bold system font of the application does not show through.
    desktop.setBold(false);
    desktop.setItalic(false);
    // Classic dialog text is drawn without smoothing.
    desktop.setStyleStrategy(QFont::NoAntialias);
    return desktop;
}

FontMetrics MeasureFont(const FontDescription* font)
{
    EnsureApplication();
    // Dialog units count device pixels, as every other length of the platform.
    const QFontMetrics metrics(InDevicePixels(DesktopFont(font)));
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int advance = metrics.horizontalAdvance(letters);
    return FontMetrics{(advance / 26 + 1) / 2, metrics.height()};
}

} // namespace platform::host
