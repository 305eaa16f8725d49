/*
 * Turns the autostart option into a file operation: SetAutostart finds the entry's path, then
 * removes the file or builds its text and writes it. The text is settled before the disk is
 * touched, so a path that cannot be expressed leaves an existing entry alone. The helpers that
 * touch the entry file report their own outcome and return the exit status, which SetAutostart
 * passes on.
 */
#include "launcher/shell/autostart.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/kernel/module.h"

namespace {

// A program path as the Exec key takes it: quoted when it holds anything beyond the plainest
// characters, with the characters quoting reserves escaped; then '%' and '\' escaped once more
// for the entry file's own string syntax.
std::optional<std::string> execValue(std::string_view programPath)
{
    // An empty path does not count as plain and comes out as a pair of quotes.
    bool plain = !programPath.empty();
    for (const char c : programPath) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return std::nullopt;
        // strchr also matches the terminating NUL, but control characters have already returned
        // above.
        plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || std::strchr("/._+-", c));
    }
    if (plain)
        return std::string(programPath);
    std::string quoted = "\"";
    for (const char c : programPath) {
        if (std::strchr("\"`$\\", c))
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    // The second pass runs over the quoted text, so backslashes added by the first are doubled
    // too: /opt/a$b becomes "/opt/a\$b" and then "/opt/a\\$b". A percent sign is doubled because a
    // single one starts a field code.
    std::string value;
    for (const char c : quoted) {
        if (c == '%')
            value += '%';
        if (c == '\\')
            value += '\\';
        value += c;
    }
    return value;
}

std::string programFile(HINSTANCE instance)
{
    char path[4096];
    const int length = GetModuleFileName(instance, path, sizeof path);
    return std::string(path, length > 0 ? static_cast<std::size_t>(length) : 0);
}

int writeEntry(const std::string& path, const std::string& entry)
{
    // The error is not examined here: if the directory is missing, opening the staging file fails
    // and is reported below.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // Written beside the entry and renamed over it, so a failed write leaves no half entry.
    const std::string staging = path + ".new";
    {
        std::ofstream file(staging, std::ios::binary | std::ios::trunc);
        file << entry;
        // Closing flushes the stream, so a write that fails only at that point, as on a full disk,
        // is caught by the test that follows.
        file.close();
        if (!file) {
            // errno is saved first because removing the staging file may overwrite it.
            const int reason = errno;
            std::remove(staging.c_str());
            std::fprintf(stderr, "kelvane: cannot write %s: %s\n", path.c_str(), std::strerror(reason));
            return 1;
        }
    }
    if (std::rename(staging.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        std::remove(staging.c_str());
        std::fprintf(stderr, "kelvane: cannot write %s: %s\n", path.c_str(), std::strerror(reason));
        return 1;
    }
    std::printf("Kelvane will start when you log in (%s).\n", path.c_str());
    return 0;
}

int removeEntry(const std::string& path)
{
    if (std::remove(path.c_str()) == 0) {
        std::printf("Kelvane will no longer start when you log in (removed %s).\n", path.c_str());
        return 0;
    }
    // An entry that is already absent counts as success, so "off" can be repeated.
    if (errno == ENOENT) {
        std::printf("Kelvane was not set to start when you log in (%s does not exist).\n", path.c_str());
        return 0;
    }
    std::fprintf(stderr, "kelvane: cannot remove %s: %s\n", path.c_str(), std::strerror(errno));
    return 1;
}

} // namespace

std::optional<std::string> AutostartEntryPath()
{
    // A variable that is set but empty is treated as unset. XDG_CONFIG_HOME wins; with only
    // HOME=/home/me the entry is /home/me/.config/autostart/kelvane.desktop.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::string(config) + "/autostart/kelvane.desktop";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config/autostart/kelvane.desktop";
    return std::nullopt;
}

std::optional<std::string> AutostartEntry(std::string_view programPath)
{
    const auto exec = execValue(programPath);
    if (!exec)
        return std::nullopt;
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Kelvane\n"
           "Comment=Desktop program launcher\n"
           "Exec="
        + *exec
        + "\n"
          "Icon=kelvane\n"
          "Terminal=false\n";
}

int SetAutostart(HINSTANCE instance, std::string_view onOrOff)
{
    const auto path = AutostartEntryPath();
    if (!path) {
        std::fputs("kelvane: neither XDG_CONFIG_HOME nor HOME is set, so there is no autostart directory\n", stderr);
        return 1;
    }
    // Removal needs only the entry's path, so it works even when the program's own path could not
    // be written. Any other word is taken as "on".
    if (onOrOff == "off")
        return removeEntry(*path);
    const std::string program = programFile(instance);
    const auto entry = AutostartEntry(program);
    if (!entry) {
        std::fprintf(stderr, "kelvane: the program's path cannot be written in an autostart entry: %s\n",
            program.c_str());
        return 1;
    }
    return writeEntry(*path, *entry);
}
