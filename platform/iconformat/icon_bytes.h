#pragma once
// The bytes of an icon file or module as its parsers read them: piece by piece, where the
// headers and directories point, so that a file is never read whole whatever size it has or
// claims. A read outside the bytes throws MalformedIconData, as does a parse that reads more in
// all than any real icon file needs (readLimit), so a lying file stops its parse; the parse's
// caller turns that into "no icons".

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/iconformat/icon_byte_view.h"

namespace platform {

// A stretch of the bytes, as a directory gives it.
struct ByteRange {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

// Icon images are at most 256 x 256 pixels: a bitmap that size with its mask takes 270,376
// bytes. An image (or a group directory) said to be longer than this is no icon image.
inline constexpr std::size_t largestIconImageBytes = 1 << 20;

class IconBytes {
public:
    // Everything one parse may read, counting each read as at least readCost bytes: more than
    // any real module's directories and chosen images take, little enough to read in a moment.
    static constexpr std::uint64_t readLimit = 32 << 20;
    static constexpr std::uint64_t readCost = 16;

    explicit IconBytes(std::uint64_t size) : size_(size) {}
    virtual ~IconBytes() = default;
    IconBytes(const IconBytes&) = delete;
    IconBytes& operator=(const IconBytes&) = delete;

    std::uint64_t size() const { return size_; }

    bool contains(std::uint64_t offset, std::uint64_t length) const
    {
        return offset <= size_ && length <= size_ - offset;
    }
    bool contains(ByteRange range) const { return contains(range.offset, range.length); }

    std::uint8_t byte(std::uint64_t offset) const;
    std::uint16_t word(std::uint64_t offset) const;
    std::uint32_t dword(std::uint64_t offset) const;

    // A copy of the range, which is at most largestIconImageBytes long.
    std::vector<std::byte> copy(ByteRange range) const;

protected:
    // Fills out from offset, which with out's size lies inside the bytes; throws
    // MalformedIconData when they cannot be read.
    virtual void readAt(std::uint64_t offset, std::span<std::byte> out) const = 0;

private:
    void read(std::uint64_t offset, std::span<std::byte> out) const;

    std::uint64_t size_;
    mutable std::uint64_t spent_ = 0;
};

// Bytes already in memory, such as a program's embedded icon files; they must outlive it.
class MemoryIconBytes final : public IconBytes {
public:
    explicit MemoryIconBytes(std::span<const std::byte> bytes) : IconBytes(bytes.size()), bytes_(bytes) {}

protected:
    void readAt(std::uint64_t offset, std::span<std::byte> out) const override;

private:
    std::span<const std::byte> bytes_;
};

} // namespace platform
