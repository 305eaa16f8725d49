#include "platform/commdlg/typed_file_name.h"

#include <filesystem>
#include <system_error>

#include "platform/commdlg/open_file_name.h"

namespace platform {
namespace {

bool isFile(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool isDirectory(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

} // namespace

std::string CompleteTypedFileName(const std::string& path, const std::string& defaultExtension)
{
    const std::filesystem::path typed(path);
    if (defaultExtension.empty() || typed.filename().string().find('.') != std::string::npos || isFile(typed))
        return path;
    return path + "." + defaultExtension;
}

std::string RefusalOf(const std::string& path, DWORD flags)
{
    const std::filesystem::path chosen(path);
    const auto directory = chosen.parent_path();
    if ((flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !directory.empty() && !isDirectory(directory))
        return path + "\nThis path does not exist.\nCheck that the right path was given.";
    if ((flags & OFN_FILEMUSTEXIST) && !isFile(chosen))
        return chosen.filename().string() + "\nThis file does not exist.\nCheck that the right file name was given.";
    return {};
}

} // namespace platform
