/*
 * Builds the dialog's drive list out of mount points and finds which entry a directory belongs to.
 * The session's mount table and home directory are read in one function and passed to another that
 * works on text alone, so the selection rules do not depend on the host. Positions in the
 * resulting list are what the lookup returns.
 */
#include "platform/commdlg/drive_list.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace platform {
namespace {

// Mount tables write blanks, tabs, newlines and backslashes in paths as octal escapes.
std::string unescaped(std::string_view field)
{
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // "USB\040Disk" becomes "USB Disk", octal 040 being 32. A backslash without three octal
        // digits after it is kept as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string_view digits = field.substr(i + 1, 3);
            if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                text.push_back(static_cast<char>(std::stoi(std::string(digits), nullptr, 8)));
                i += 3;
                continue;
            }
        }
        text.push_back(field[i]);
    }
    return text;
}

bool isUnder(std::string_view path, std::string_view folder)
{
    // The slash check keeps "/mnt2" from counting as under "/mnt"; a folder is not under itself.
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
}

bool contains(std::string_view directory, std::string_view drive)
{
    // The root needs its own test, because isUnder would look for a second slash after "/".
    return directory == drive || drive == "/" || isUnder(directory, drive);
}

} // namespace

std::vector<std::string> DrivesFrom(std::string_view mountTable, const std::string& home)
{
    std::vector<std::string> drives{"/"};
    // Drops empty paths and repeats, so a home that is the root or also a mount point appears
    // once, at its first place.
    const auto add = [&drives](const std::string& path) {
        if (!path.empty() && std::find(drives.begin(), drives.end(), path) == drives.end())
            drives.push_back(path);
    };
    add(home);
    std::vector<std::string> mounted;
    std::istringstream lines{std::string(mountTable)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string device, mountPoint;
        // Only the first two fields of a line matter; a line with fewer is passed over.
        if (!(fields >> device >> mountPoint))
            continue;
        const std::string path = unescaped(mountPoint);
        if (isUnder(path, "/media") || isUnder(path, "/mnt") || path == "/mnt" || isUnder(path, "/run/media"))
            mounted.push_back(path);
    }
    // Sorted so that the order does not follow the order of mounting.
    std::sort(mounted.begin(), mounted.end());
    for (const auto& path : mounted)
        add(path);
    return drives;
}

std::vector<std::string> CurrentDrives()
{
    // If the table cannot be opened the text is empty, which leaves the root and home.
    std::ifstream table("/proc/self/mounts");
    const std::string text{std::istreambuf_iterator<char>(table), std::istreambuf_iterator<char>()};
    const char* home = std::getenv("HOME");
    std::string homePath = home ? home : "";
    // DrivesFrom and DriveOf compare paths as text, so "/home/user/" has to become "/home/user"; a
    // lone "/" stays.
    while (homePath.size() > 1 && homePath.back() == '/')
        homePath.pop_back();
    return DrivesFrom(text, homePath);
}

int DriveOf(const std::vector<std::string>& drives, const std::string& directory)
{
    // With drives "/" and "/home/user", "/home/user/docs" gives 1 and "/etc" gives 0. The result
    // is -1 if no drive contains the directory.
    int best = -1;
    for (std::size_t i = 0; i < drives.size(); ++i)
        if (contains(directory, drives[i])
            && (best < 0 || drives[i].size() > drives[static_cast<std::size_t>(best)].size()))
            best = static_cast<int>(i);
    return best;
}

} // namespace platform
