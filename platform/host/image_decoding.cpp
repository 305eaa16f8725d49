/*
 * Turns PNG bytes and picture files into Image, and Image back into QImage. DecodePictureFile
 * tests the file's kind and size, then lets the content's format choose between RenderSvgFile and
 * a plain read. Both decoders end in ImageFromQImage, where a null picture, Qt's sign of a failed
 * decode, becomes an empty optional.
 */
#include "platform/host/image_decoding.h"

#include <algorithm>
#include <limits>

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/host/application.h"
#include "platform/host/host_text.h"

namespace platform::host {
namespace {

std::optional<Image> RenderSvgFile(const QString& path, int side)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return std::nullopt;
    QSize size = renderer.defaultSize();
    if (size.isEmpty())
        size = QSize(side, side);
    // Keeps the proportions: a 200 x 100 drawing with side 32 gives a 32 x 16 picture, not a
    // padded square.
    QImage picture(size.scaled(side, side, Qt::KeepAspectRatio), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show wherever the drawing paints
    // nothing.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();
    return ImageFromQImage(picture);
}

} // namespace

std::optional<Image> ImageFromQImage(const QImage& picture)
{
    if (picture.isNull())
        return std::nullopt;
    // This format has 32-bit pixels with colour not premultiplied by alpha, so the rows below can
    // be copied as they are.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    // The cast comes before the multiplication so that the pixel count is computed in size_t, not
    // int.
    Image image{argb.width(), argb.height(),
        std::vector<std::uint32_t>(static_cast<std::size_t>(argb.width()) * argb.height())};
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        std::copy(row, row + argb.width(), image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb.width());
    }
    return image;
}

QImage QImageFromImage(const Image& image)
{
    QImage result(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            result.setPixel(x, y, image.at(x, y));
    return result;
}

std::optional<Image> DecodePngBytes(std::span<const std::byte> png)
{
    // The length is passed to Qt as an int, so a longer stream is refused before the cast could
    // change it.
    if (png.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return ImageFromQImage(
        QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"));
}

std::optional<Image> DecodePictureFile(const std::string& path, int side)
{
    EnsureApplication();
    const QString file = ToHostText(path);
    const QFileInfo info(file);
    if (!info.isFile() || info.size() > largestPictureFileBytes)
        return std::nullopt;
    QImageReader reader(file);
    // The file's extension is ignored, so a PNG under another name still reads as PNG.
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    // SVG leaves before the side limit, as it is rendered to fit side whatever size it declares.
    if (format == "svg" || format == "svgz")
        return RenderSvgFile(file, side);
    const QSize size = reader.size();
    if (size.width() > largestPictureSide || size.height() > largestPictureSide)
        return std::nullopt;
    if (format == "png" || format == "xpm")
        return ImageFromQImage(reader.read());
    return std::nullopt;
}

} // namespace platform::host
