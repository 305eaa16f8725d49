/*
 * Searches the applications directories in order of precedence and stops at the first desktop
 * entry that starts the given program. The environment gives the directories, each directory a
 * sorted list of files, and each file an entry whose Exec program is compared with the path.
 * Nothing is kept between calls, so each search reads the files again. Missing directories and
 * files that cannot be opened contribute nothing.
 */
#include "platform/shell/icon_desktop_entry_lookup.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct DesktopEntry {
    std::string exec;
    std::string icon;
    bool hidden = false;
};

std::string Trimmed(std::string_view text)
{
    // Trimming the carriage return lets files with CRLF line ends parse like the others.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> SplitColonList(const std::string& list)
{
    std::vector<std::string> entries;
    std::string_view rest = list;
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        // Empty parts are dropped: "/a::/b" gives "/a" and "/b".
        if (const auto entry = rest.substr(0, colon); !entry.empty())
            entries.emplace_back(entry);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return entries;
}

std::string EnvironmentOr(const char* name, const std::string& fallback)
{
    // A variable that is set but empty counts as unset and gives the fallback.
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : fallback;
}

std::vector<fs::path> ApplicationDirectories()
{
    const std::string home = EnvironmentOr("HOME", "");
    // Without HOME and XDG_DATA_HOME this first entry is empty; the loop below skips it, as it
    // would otherwise become the relative path "applications".
    std::vector<std::string> dataDirectories{
        EnvironmentOr("XDG_DATA_HOME", home.empty() ? "" : home + "/.local/share")};
    for (auto& directory : SplitColonList(EnvironmentOr("XDG_DATA_DIRS", "/usr/local/share:/usr/share")))
        dataDirectories.push_back(std::move(directory));
    std::vector<fs::path> applications;
    for (const auto& directory : dataDirectories) {
        if (!directory.empty())
            applications.push_back(fs::path(directory) / "applications");
    }
    return applications;
}

// The .desktop files under one applications directory, in a stable order.
std::vector<fs::path> DesktopFiles(const fs::path& directory)
{
    std::vector<fs::path> files;
    std::error_code error;
    // An error, such as a missing directory, ends the walk without throwing, and the files found
    // so far are kept.
    for (fs::recursive_directory_iterator it(directory, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".desktop" && it->is_regular_file(error))
            files.push_back(it->path());
    }
    // Directory iteration has no guaranteed order, and the search takes the first match.
    std::sort(files.begin(), files.end());
    return files;
}

// The ID the freedesktop desktop-entry standard gives a file: its path below the applications
// directory with '/' turned into '-'.
std::string DesktopFileId(const fs::path& file, const fs::path& directory)
{
    // For example, kde/viewer.desktop below the directory becomes kde-viewer.desktop.
    std::string id = file.lexically_relative(directory).generic_string();
    std::replace(id.begin(), id.end(), '/', '-');
    return id;
}

DesktopEntry ReadDesktopEntry(const fs::path& file)
{
    DesktopEntry entry;
    std::ifstream input(file);
    bool inMainGroup = false;
    for (std::string line; std::getline(input, line);) {
        const std::string text = Trimmed(line);
        if (text.empty() || text.front() == '#')
            continue;
        if (text.front() == '[') {
            // Other groups, such as desktop actions, can have an Exec and Icon of their own, which
            // must not replace the main ones.
            inMainGroup = text == "[Desktop Entry]";
            continue;
        }
        // Only the first equals sign splits the line, so a value may contain more of them.
        const auto equals = text.find('=');
        if (!inMainGroup || equals == std::string::npos)
            continue;
        const std::string key = Trimmed(std::string_view(text).substr(0, equals));
        const std::string value = Trimmed(std::string_view(text).substr(equals + 1));
        // Keys are compared whole, so a localized Icon[de] is ignored; of repeated keys the last
        // one wins.
        if (key == "Exec")
            entry.exec = value;
        else if (key == "Icon")
            entry.icon = value;
        else if (key == "Hidden")
            entry.hidden = value == "true";
    }
    return entry;
}

// The program of an Exec value: its first argument, which may be quoted, with backslash escapes.
std::string ExecProgram(std::string_view exec)
{
    const auto start = exec.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {};
    exec.remove_prefix(start);
    std::string program;
    // Only a quote at the very start counts as quoting: "/opt/My App/run" %U, quotes included,
    // gives /opt/My App/run, while without the quotes the program would end at /opt/My.
    const bool quoted = exec.front() == '"';
    for (std::size_t i = quoted ? 1 : 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted ? c == '"' : c == ' ')
            break;
        // The escaped character is taken literally, so an escaped quote or blank does not end the
        // program; a lone backslash at the end is kept.
        if (c == '\\' && i + 1 < exec.size())
            program += exec[++i];
        else
            program += c;
    }
    return program;
}

bool StartsProgram(const std::string& execProgram, const fs::path& program)
{
    if (execProgram.empty())
        return false;
    // A bare name matches a program of that name in whatever directory it lies.
    if (execProgram.find('/') == std::string::npos)
        return execProgram == program.filename().string();
    std::error_code error;
    // Equal text settles it without touching the disk; otherwise equivalent also matches through
    // symbolic links, and gives false on an error.
    return execProgram == program.string() || fs::equivalent(execProgram, program, error);
}

} // namespace

std::optional<std::string> FindDesktopEntryIcon(const std::string& programPath)
{
    const fs::path program(programPath);
    std::set<std::string> seenIds;
    for (const auto& directory : ApplicationDirectories()) {
        for (const auto& file : DesktopFiles(directory)) {
            // The ID is recorded before the entry is read, so even a hidden entry masks later ones
            // with its ID.
            if (!seenIds.insert(DesktopFileId(file, directory)).second)
                continue;
            const auto entry = ReadDesktopEntry(file);
            // The first match ends the search even without an icon. An empty name must not be
            // returned, since NamedIcon looks at its first character.
            if (!entry.hidden && StartsProgram(ExecProgram(entry.exec), program))
                return entry.icon.empty() ? std::nullopt : std::optional<std::string>(entry.icon);
        }
    }
    return std::nullopt;
}

} // namespace platform
