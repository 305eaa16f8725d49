#include "platform/resources/builtin_icons.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/values/system.h"

namespace platform {
namespace {

constexpr int iconSize = 32;

constexpr std::uint32_t black = 0xFF000000;
constexpr std::uint32_t white = 0xFFFFFFFF;
constexpr std::uint32_t lightGrey = 0xFFC0C0C0;
constexpr std::uint32_t darkGrey = 0xFF808080;
constexpr std::uint32_t darkBlue = 0xFF000080;
constexpr std::uint32_t blue = 0xFF0000FF;
constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t yellow = 0xFFFFFF00;

class Picture {
public:
    Picture() : image_{iconSize, iconSize, std::vector<std::uint32_t>(static_cast<std::size_t>(iconSize) * iconSize, 0)}
    {
    }

    void set(int x, int y, std::uint32_t colour)
    {
        if (x >= 0 && x < iconSize && y >= 0 && y < iconSize)
            image_.pixels[static_cast<std::size_t>(y) * iconSize + x] = colour;
    }

    // Fills the rectangle from (left, top) to (right, bottom), both corners included.
    void fill(int left, int top, int right, int bottom, std::uint32_t colour)
    {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                set(x, y, colour);
    }

    // A disc of the given radius around the centre of the pixel grid, with a black rim.
    void disc(int radius, std::uint32_t colour)
    {
        for (int y = 0; y < iconSize; ++y) {
            for (int x = 0; x < iconSize; ++x) {
                // Twice the distance from the centre (15.5, 15.5), to stay in integers.
                const int dx = 2 * x - (iconSize - 1);
                const int dy = 2 * y - (iconSize - 1);
                const int distance = dx * dx + dy * dy;
                if (distance <= 4 * (radius - 1) * (radius - 1))
                    set(x, y, colour);
                else if (distance <= 4 * radius * radius)
                    set(x, y, black);
            }
        }
    }

    // Draws the marked cells ('#') of the rows with their top-left corner at (left, top).
    void glyph(int left, int top, std::initializer_list<std::string_view> rows, std::uint32_t colour)
    {
        int y = top;
        for (const auto row : rows) {
            for (std::size_t x = 0; x < row.size(); ++x) {
                if (row[x] == '#')
                    set(left + static_cast<int>(x), y, colour);
            }
            ++y;
        }
    }

    Image take() { return std::move(image_); }

private:
    Image image_;
};

// A window: black frame, dark blue caption bar with its system-menu box, white client area.
Image Application()
{
    Picture picture;
    picture.fill(1, 3, 30, 28, black);
    picture.fill(2, 4, 29, 9, darkBlue);
    picture.fill(2, 4, 6, 9, lightGrey);
    picture.fill(3, 6, 5, 7, white);
    picture.fill(2, 10, 29, 10, black);
    picture.fill(2, 11, 29, 27, white);
    picture.fill(2, 29, 31, 29, darkGrey);
    picture.fill(31, 4, 31, 29, darkGrey);
    return picture.take();
}

// A red stop sign with a white cross.
Image Hand()
{
    Picture picture;
    picture.disc(15, red);
    for (int i = 0; i < 13; ++i) {
        picture.fill(9 + i, 9 + i, 11 + i, 9 + i, white);
        picture.fill(20 - i, 9 + i, 22 - i, 9 + i, white);
    }
    return picture.take();
}

// A white bubble holding a dark blue question mark.
Image Question()
{
    Picture picture;
    picture.disc(15, white);
    picture.glyph(11, 7,
        {
            "..######..",
            ".########.",
            "###....###",
            "###....###",
            "......###.",
            ".....###..",
            "....###...",
            "....###...",
            "....###...",
            "..........",
            "....###...",
            "....###...",
            "....###...",
        },
        darkBlue);
    return picture.take();
}

// A yellow warning triangle with a black exclamation mark.
Image Exclamation()
{
    Picture picture;
    for (int y = 2; y <= 29; ++y) {
        const int halfWidth = (y - 2) / 2 + 1;
        picture.fill(16 - halfWidth, y, 15 + halfWidth, y, black);
        if (y > 4 && y < 29)
            picture.fill(17 - halfWidth, y, 14 + halfWidth, y, yellow);
    }
    picture.fill(15, 10, 16, 21, black);
    picture.fill(14, 11, 17, 18, black);
    picture.fill(14, 24, 17, 26, black);
    return picture.take();
}

// A blue disc with a white letter i.
Image Asterisk()
{
    Picture picture;
    picture.disc(15, blue);
    picture.fill(14, 6, 17, 9, white);
    picture.fill(12, 12, 17, 14, white);
    picture.fill(14, 15, 17, 23, white);
    picture.fill(12, 24, 19, 26, white);
    return picture.take();
}

} // namespace

std::optional<Image> BuiltinIconImage(LPCSTR name)
{
    if (name == IDI_APPLICATION)
        return Application();
    if (name == IDI_HAND)
        return Hand();
    if (name == IDI_QUESTION)
        return Question();
    if (name == IDI_EXCLAMATION)
        return Exclamation();
    if (name == IDI_ASTERISK)
        return Asterisk();
    return std::nullopt;
}

} // namespace platform
