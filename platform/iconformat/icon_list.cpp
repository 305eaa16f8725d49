/*
 * Turns one entry of an icon list into a picture on request: an index past the end or an empty
 * entry gives nothing, a chosen image is decoded at extractedIconSide, and a ready picture is
 * copied out.
 */
#include "platform/iconformat/icon_list.h"

#include "platform/iconformat/icon_image_decoding.h"

namespace platform {
namespace {

struct IconDecoder {
    std::optional<Image> operator()(const ChosenIconImage& chosen) const
    {
        return DecodeIconImage(chosen.image, extractedIconSide);
    }
    std::optional<Image> operator()(const Image& picture) const { return picture; }
};

} // namespace

std::optional<Image> IconAt(const IconList& icons, std::size_t index)
{
    if (index >= icons.size() || !icons[index])
        return std::nullopt;
    return std::visit(IconDecoder {}, *icons[index]);
}

} // namespace platform
