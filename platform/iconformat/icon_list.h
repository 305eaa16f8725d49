#pragma once
// The icons of one file, as icon extraction keeps them between calls.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "platform/base/image.h"

namespace platform {

// Icons are extracted at the size the system shows icons at (SM_CXICON x SM_CYICON).
inline constexpr int extractedIconSide = 32;

// The image chosen for an icon of an icon file or module: its bytes inside the file's bytes,
// which every icon of the file shares. It is decoded only when the icon is asked for.
struct ChosenIconImage {
    std::shared_ptr<const std::vector<std::byte>> file;
    std::span<const std::byte> image;
};

// An icon: a chosen image of a file, or a picture already decoded at extractedIconSide.
using IconSource = std::variant<ChosenIconImage, Image>;

// In the file's order. An icon without an image it could use keeps its place, empty, so that
// the icons after it keep their index.
using IconList = std::vector<std::optional<IconSource>>;

// Icon index of the list at extractedIconSide; nothing when there is no such icon or its image
// does not decode.
std::optional<Image> IconAt(const IconList& icons, std::size_t index);

} // namespace platform
