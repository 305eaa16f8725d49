/*
 * Tries the sources of icons in a fixed order: the file's own icon container, then the file as a
 * picture, then the desktop's icon for an executable. The container is read through a descriptor
 * at the offsets its parser asks for, while the later steps work from the path.
 */
#include "platform/shell/icon_file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <span>

#include "platform/base/unique_fd.h"
#include "platform/host/image_decoding.h"
#include "platform/iconformat/icon_container.h"
#include "platform/iconformat/icon_scaling.h"
#include "platform/shell/icon_host_program.h"

namespace platform {
namespace {

constexpr std::uint64_t headSize = 4;

// An icon file or module read where its parsers point, never whole.
class FileIconBytes final : public IconBytes {
public:
    FileIconBytes(int descriptor, std::uint64_t size) : IconBytes(size), descriptor_(descriptor) {}

protected:
    void readAt(std::uint64_t offset, std::span<std::byte> out) const override
    {
        std::size_t done = 0;
        while (done < out.size()) {
            // One pread may deliver less than asked, so the loop goes on from where it stopped: 3
            // of 10 bytes leave 7 to read at offset + 3. A count of 0 is the end of the file.
            const ssize_t count
                = ::pread(descriptor_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                throw MalformedIconData(); // unreadable, or cut short since it was opened
            done += static_cast<std::size_t>(count);
        }
    }

private:
    // Borrowed, not closed here; the UniqueFd in ReadFileIcons must outlive this object.
    int descriptor_;
};

bool HoldsIconsOfItsOwn(const IconBytes& file)
{
    try {
        // A file shorter than the head is copied only as far as it goes.
        return StartsLikeIconContainer(file.copy({0, std::min(file.size(), headSize)}));
    } catch (const MalformedIconData&) {
        return false;
    }
}

bool IsExecutable(const struct stat& status) { return (status.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0; }

} // namespace

IconList ReadFileIcons(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    // Without blocking, should the name have come to stand for a FIFO or a device since.
    const UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    // Refills status from the opened file, so that size and type belong to what is read. If the
    // open fails, the values from stat remain for the executable test below.
    if (file && ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode)) {
        const FileIconBytes bytes(file.get(), static_cast<std::uint64_t>(status.st_size));
        // A recognized container settles the result, even if its list is empty.
        if (HoldsIconsOfItsOwn(bytes))
            return ReadIconContainer(bytes);
    }
    // A blank picture is passed over, leaving an executable file its chance of a desktop icon.
    if (const auto picture = host::DecodePictureFile(path, extractedIconSide); picture && !IsBlankImage(*picture))
        return {ScaleIconImage(*picture, extractedIconSide)};
    if (IsExecutable(status)) {
        if (auto icon = HostProgramIcon(path, extractedIconSide))
            return {std::move(*icon)};
    }
    return {};
}

} // namespace platform
