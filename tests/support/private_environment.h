#pragma once
// A test program's own desktop environment, so that it behaves the same on a bare machine and on
// a full desktop: a fresh home with XDG data, config, cache and runtime folders of its own, the
// tests' icon theme as the only data folder (a program under test finds no icon of the
// machine's, not even the launcher's own when it is installed), no session bus (the address
// names a socket that is not there) and no gvfs. The folder goes when the program ends.

#include <filesystem>

namespace test {

class PrivateEnvironment {
public:
    PrivateEnvironment();
    ~PrivateEnvironment();
    PrivateEnvironment(const PrivateEnvironment&) = delete;
    PrivateEnvironment& operator=(const PrivateEnvironment&) = delete;

private:
    std::filesystem::path root_;
};

} // namespace test
