#include "launcher/shell/autostart.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/base/text.h"
#include "platform/kernel/module.h"

namespace {

bool isValidUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const platform::TextCharacter character = platform::CharacterAt(text, at);
        if (!character.isUtf8)
            return false;
        at += character.length;
    }
    return true;
}

// Whether the program has to be named as an argument (of env) rather than as the program of
// Exec. GLib and systemd's generator both check that the program named first exists before they
// expand "%%" to '%', and systemd refuses a program whose path holds a quote or an apostrophe,
// while arguments may hold all three.
bool needsEnv(std::string_view programPath) { return programPath.find_first_of("%\"'") != std::string_view::npos; }

// Why no entry that GLib and systemd's generator both start can name the path, if none can.
// systemd's generator passes '$' and '`' on with a backslash that its unit files keep, and reads
// one level of backslashes more than GLib does, so no spelling of those reaches the program; env
// takes an argument holding '=' for a variable.
std::optional<std::string> execProblem(std::string_view programPath)
{
    if (programPath.empty())
        return "the program's path is not known";
    if (!isValidUtf8(programPath))
        return "the program's path is not valid UTF-8, which an autostart entry must be";
    for (const char c : programPath) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return "the program's path holds a control character";
        if (std::strchr("$`\\", c))
            return std::string("the program's path holds '") + c + "', which systemd's autostart cannot pass on";
    }
    if (needsEnv(programPath) && programPath.find('=') != std::string_view::npos)
        return "the program's path holds '=' and one of '%', '\"' or '\'', which autostart entries cannot pass on";
    return std::nullopt;
}

// A program path as the Exec key takes it: as it is when it holds only the plainest characters,
// else quoted, with '"' escaped for the quoting and '%' written as "%%"; then every backslash
// doubled for the entry file's own string syntax.
std::string execValue(std::string_view programPath)
{
    const bool plain = std::all_of(programPath.begin(), programPath.end(),
        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("/._+-", c); });
    if (plain)
        return std::string(programPath);
    std::string quoted = "\"";
    for (const char c : programPath) {
        if (c == '"')
            quoted += "\\\\";
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    quoted += '"';
    return needsEnv(programPath) ? "env " + quoted : quoted;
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

std::optional<std::string> AutostartEntryProblem(std::string_view programPath) { return execProblem(programPath); }

std::optional<std::string> AutostartEntry(std::string_view programPath)
{
    if (execProblem(programPath))
        return std::nullopt;
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Kelvane\n"
           "Comment=Desktop program launcher\n"
           "Exec="
        + execValue(programPath)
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
    if (onOrOff == "off")
        return removeEntry(*path);
    const std::string program = programFile(instance);
    if (const auto problem = execProblem(program)) {
        std::fprintf(stderr, "kelvane: cannot write an autostart entry that starts %s: %s\n", program.c_str(),
            problem->c_str());
        return 1;
    }
    const auto entry = AutostartEntry(program);
    return writeEntry(*path, *entry);
}
