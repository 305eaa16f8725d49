#include "platform/shell/icon_file_reading.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/host/image_decoding.h"
#include "platform/iconformat/icon_container.h"
#include "platform/shell/icon_host_program.h"
#include "platform/iconformat/icon_scaling.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t headSize = 4;

std::vector<std::byte> ReadBytes(const std::string& path, std::size_t limit)
{
    std::ifstream input(path, std::ios::binary);
    std::vector<std::byte> bytes(limit);
    input.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(input.gcount()));
    return bytes;
}

bool IsExecutable(fs::perms permissions)
{
    return (permissions & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) != fs::perms::none;
}

} // namespace

IconList ReadFileIcons(const std::string& path)
{
    std::error_code error;
    const auto status = fs::status(path, error);
    if (error || !fs::is_regular_file(status))
        return {};
    if (StartsLikeIconContainer(ReadBytes(path, headSize))) {
        const auto size = fs::file_size(path, error);
        if (error)
            return {};
        return ReadIconContainer(std::make_shared<const std::vector<std::byte>>(ReadBytes(path, size)));
    }
    if (const auto picture = host::DecodePictureFile(path, extractedIconSide); picture && !picture->empty())
        return {ScaleIconImage(*picture, extractedIconSide)};
    if (IsExecutable(status.permissions())) {
        if (auto icon = HostProgramIcon(path, extractedIconSide))
            return {std::move(*icon)};
    }
    return {};
}

} // namespace platform
