/*
 * Gives the application its style, palette and default font, all built from the fixed colours in
 * the header. ApplyClassicLook sets them application-wide, and SystemFont can also be called alone
 * by code that paints text itself.
 */
#include "platform/host/look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

namespace platform::host {
namespace {

// Reads the value as 0xRRGGBB and makes it opaque: 0x000080 is blue 128 with no red or green.
QColor colour(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

} // namespace

QFont SystemFont()
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // A size in pixels does not change with the screen's resolution setting, as one in points
    // would.
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

void ApplyClassicLook(QApplication& application)
{
    // The factory returns null for a style it does not have, and the current style then stays.
    if (auto* style = QStyleFactory::create(QStringLiteral("Windows")))
        application.setStyle(style);
    QPalette palette;
    palette.setColor(QPalette::Window, colour(colours::White));
    palette.setColor(QPalette::WindowText, colour(colours::Black));
    palette.setColor(QPalette::Base, colour(colours::White));
    palette.setColor(QPalette::Text, colour(colours::Black));
    palette.setColor(QPalette::Button, colour(colours::LightGrey));
    palette.setColor(QPalette::ButtonText, colour(colours::Black));
    palette.setColor(QPalette::Light, colour(colours::White));
    palette.setColor(QPalette::Midlight, colour(colours::LightGrey));
    palette.setColor(QPalette::Mid, colour(colours::Grey));
    palette.setColor(QPalette::Dark, colour(colours::Grey));
    palette.setColor(QPalette::Shadow, colour(colours::Black));
    palette.setColor(QPalette::Highlight, colour(colours::ActiveCaption));
    palette.setColor(QPalette::HighlightedText, colour(colours::White));
    // The calls above set a role for every colour group, so the disabled greys must come after
    // them or be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Text, colour(colours::Grey));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, colour(colours::Grey));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, colour(colours::Grey));
    application.setPalette(palette);
    application.setFont(SystemFont());
}

} // namespace platform::host
