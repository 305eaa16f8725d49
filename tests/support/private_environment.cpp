#include "tests/support/private_environment.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace test {

PrivateEnvironment::PrivateEnvironment()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvane-test-home-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make the tests' private folder " + pattern);
    root_ = pattern;
    const auto folder = [this](const char* name) {
        const auto path = root_ / name;
        std::filesystem::create_directory(path);
        return path.string();
    };
    ::setenv("HOME", folder("home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", folder("data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", folder("config").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", folder("cache").c_str(), 1);
    const std::string runtime = folder("runtime");
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all); // as the XDG rules ask
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", folder("config-dirs").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", TEST_SOURCE_DIR "/fixtures/xdg-data", 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + runtime + "/bus").c_str(), 1);
    ::setenv("GIO_USE_VFS", "local", 1);
    ::setenv("GVFS_DISABLE_FUSE", "1", 1);
    for (const char* name :
        {"WINDIR", "SESSION_MANAGER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "AT_SPI_BUS_ADDRESS"})
        ::unsetenv(name);
}

PrivateEnvironment::~PrivateEnvironment()
{
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

} // namespace test
