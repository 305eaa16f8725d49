/*
 * Decides which files the patterns of the open-file dialog let through. ParseFilterList splits a
 * caller's list into pairs, whose second halves have the form that ListsFile takes. There the
 * file's name goes through MatchesFilePatterns, which cuts the patterns at semicolons and tries
 * them in turn with the wildcard matcher; a file whose name fails may still pass as a program.
 * Nothing is kept between calls.
 */
#include "platform/commdlg/file_filter.h"

#include <cstring>

#include "platform/base/text.h"
#include "platform/kernel/program_search.h"

namespace platform {
namespace {

bool sameLetter(char a, char b) { return AsciiLower(a) == AsciiLower(b); }

// Wildcard matching with backtracking to the last '*'. '?' and each step of '*' take a whole
// character, so a match never ends inside one.
bool wildcardMatch(std::string_view name, std::string_view pattern)
{
    std::size_t n = 0, p = 0;
    std::size_t starPattern = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '?') {
            n += CharacterAt(name, n).length;
            ++p;
        } else if (p < pattern.size() && pattern[p] != '*' && sameLetter(pattern[p], name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starName = n;
        } else if (starPattern != std::string_view::npos) {
            // Let the last '*' take one more character and try the rest again: for "a.b.c" and
            // "*.c" it grows from nothing to "a", "a." and "a.b" before ".c" fits.
            p = starPattern + 1;
            starName += CharacterAt(name, starName).length;
            n = starName;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be stars, which match nothing.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

template <typename Predicate> bool anyPattern(std::string_view patterns, Predicate matches)
{
    while (!patterns.empty()) {
        const auto semicolon = patterns.find(';');
        if (matches(trimmed(patterns.substr(0, semicolon))))
            return true;
        if (semicolon == std::string_view::npos)
            break;
        patterns.remove_prefix(semicolon + 1);
    }
    return false;
}

} // namespace

std::vector<FileFilter> ParseFilterList(const char* list)
{
    std::vector<FileFilter> filters;
    if (!list)
        return filters;
    while (*list) {
        const char* patterns = list + std::strlen(list) + 1;
        // An empty text here may be the list's own end mark, so reading on could run past the
        // list.
        if (!*patterns)
            break;
        filters.emplace_back(list, patterns);
        list = patterns + std::strlen(patterns) + 1;
    }
    return filters;
}

bool MatchesFilePattern(std::string_view name, std::string_view pattern)
{
    if (pattern.empty())
        return false;
    if (wildcardMatch(name, pattern))
        return true;
    // A second try without the final ".*": "readme" fails "*.*" for want of a dot, but passes the
    // "*" that remains.
    return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*"
        && wildcardMatch(name, pattern.substr(0, pattern.size() - 2));
}

bool MatchesFilePatterns(std::string_view name, std::string_view patterns)
{
    return anyPattern(patterns, [name](std::string_view pattern) { return MatchesFilePattern(name, pattern); });
}

bool ListsFile(const std::string& path, std::string_view patterns)
{
    const auto separator = path.find_last_of('/');
    if (MatchesFilePatterns(separator == std::string::npos ? path : path.substr(separator + 1), patterns))
        return true;
    // The whole pattern has to be "*.exe", in capitals or not; "tool*.exe" does not bring in
    // programs without an extension.
    const bool programs
        = anyPattern(patterns, [](std::string_view pattern) { return EqualsIgnoringCase(pattern, "*.exe"); });
    return programs && IsExecutableFile(path);
}

} // namespace platform
