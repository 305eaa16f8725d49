#include "platform/kernel/profile_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include "platform/base/descriptor_io.h"

namespace platform {
namespace {

constexpr std::size_t smallestReservation = std::size_t{16} * 1024;
constexpr std::size_t blockSize = std::size_t{64} * 1024;

} // namespace

ProfileWriter::ProfileWriter(const std::string& path) : replacement_(path)
{
    if (!replacement_)
        errno = replacement_.error();
}

bool ProfileWriter::reserve(std::size_t size, std::size_t expectedSize)
{
    if (size <= reserved_)
        return true;
    // Room grows by half each time, so a burst of n changes asks the disk only about log n times
    // and leaves little to give back at the end; when that much does not fit, exactly what is
    // needed may still.
    const auto generous = std::max({size, expectedSize, reserved_ + reserved_ / 2, smallestReservation});
    int refusal = 0;
    for (const auto candidate : {generous, size}) {
        refusal = ::posix_fallocate(replacement_.descriptor(), 0, static_cast<off_t>(candidate));
        if (refusal == 0) {
            reserved_ = candidate;
            return true;
        }
    }
    errno = refusal;
    return false;
}

std::optional<ProfileDiskState> ProfileWriter::commit(std::span<const std::string_view> pieces,
    std::optional<mode_t> mode)
{
    const int descriptor = replacement_.descriptor();
    // Small pieces gather in a block before they are written, so that a text of many lines
    // changed one by one costs a few writes, not one for each line; large ones are written as
    // they are, without a copy.
    std::string block;
    off_t written = 0;
    const auto write = [&](std::string_view text) {
        const bool done = WriteBlockAt(descriptor, text.data(), text.size(), written);
        written += static_cast<off_t>(text.size());
        return done;
    };
    const auto writeBlock = [&] {
        const bool done = write(block);
        block.clear();
        return done;
    };
    for (const auto piece : pieces) {
        if (block.size() + piece.size() > blockSize && !block.empty() && !writeBlock())
            return std::nullopt;
        if (piece.size() >= blockSize) {
            if (!write(piece))
                return std::nullopt;
        } else {
            block.reserve(blockSize);
            block += piece;
        }
    }
    if (!block.empty() && !writeBlock())
        return std::nullopt;
    // The room reserved is the file's size; room the text did not fill goes. Trimming costs a
    // good part of a millisecond, so a text that fills its room exactly is left as it is.
    if (static_cast<std::size_t>(written) != reserved_ && ::ftruncate(descriptor, written) != 0)
        return std::nullopt;
    const auto status = replacement_.commit(mode);
    if (!status) {
        errno = replacement_.error();
        return std::nullopt;
    }
    return ProfileDiskState::of(*status);
}

} // namespace platform
