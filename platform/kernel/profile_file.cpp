/*
 * Holds one INI file as blocks of text plus sections and lines that are views into them, with hash
 * indexes from names to positions. A change goes through two steps: plan finds what it touches and
 * the size of the text afterwards without altering anything, then apply carries it out. An edit
 * holds positions, so it must be applied before any other change. New text goes into the arena,
 * and deleted sections and lines are only marked. compactText finally writes what is left into one
 * block and moves every view there.
 */
#include "platform/kernel/profile_file.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "platform/kernel/profile_syntax.h"

namespace platform {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view crlf = "\r\n";
constexpr std::string_view lf = "\n";

std::size_t firstNonBlank(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && IsProfileBlank(text[at]))
        ++at;
    return at;
}

// The first and one-past-last positions of text[from, to) without surrounding blanks.
std::pair<std::size_t, std::size_t> trimmedRange(std::string_view text, std::size_t from, std::size_t to)
{
    // A range of nothing but blanks comes back empty, with both positions equal to to, so lengths
    // computed from it are 0.
    while (from < to && IsProfileBlank(text[from]))
        ++from;
    while (to > from && IsProfileBlank(text[to - 1]))
        --to;
    return {from, to};
}

// Positions and lengths are kept in 32 bits to keep lines and indexes small, so they must stay
// below 2^32.
std::uint32_t narrow(std::size_t value) { return static_cast<std::uint32_t>(value); }

} // namespace

// Section 0 stands for the text before the first header. It exists even in an empty file, has no
// header or name, and is never erased, so named sections start at position 1.
ProfileFile::ProfileFile() { sections_.emplace_back(); }

ProfileFile::ProfileFile(std::vector<char> text) : base_(std::move(text)) { parse(); }

void ProfileFile::parse()
{
    lastSectionLookup_.reset();
    sections_.clear();
    sections_.emplace_back();
    const std::string_view text(base_.data(), base_.size());
    // The first line break sets the style for the whole file: in "a\r\nb\n" new lines get CR LF,
    // while the second line keeps its LF as an exception.
    if (const auto firstBreak = text.find('\n');
        firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r')
        newline_ = "\r\n";

    // Blank lines are only counted until the next line shows where they belong. Before an entry or
    // a comment they become empty lines of the section; before a header or the end of the text
    // they become its trailing blank lines. An entry appended later therefore lands above the
    // blank lines that separate its section from the next.
    std::size_t pendingBlankLines = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        const void* found = std::memchr(text.data() + position, '\n', text.size() - position);
        const std::size_t end
            = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : text.size();
        auto line = text.substr(position, end - position);
        position = end + 1;
        // Every line keeps the break it had (a file may mix them), so lines that no change
        // touches are written back byte for byte; one CR before the LF belongs to the break. A
        // last line without an LF keeps a CR that ends it as text, and is written with CR LF, so
        // that it reads back the same once a break follows it.
        auto lineBreak = found ? LineBreak::lf : LineBreak::file;
        // Counts the break bytes that really follow the line in memory, 0 for a last line without
        // a break. compactText relies on it to copy neighbouring lines together.
        std::uint8_t breakAfter = found ? 1 : 0;
        if (!line.empty() && line.back() == '\r') {
            if (found) {
                line.remove_suffix(1);
                breakAfter = 2;
            }
            lineBreak = LineBreak::crlf;
        }
        // A break of the file's own style is stored as such, which lets ordinary blank lines be
        // counted instead of stored.
        if (breakText(lineBreak) == newline_)
            lineBreak = LineBreak::file;

        // A UTF-8 byte order mark before the first line is no part of it; it stays in the text.
        const bool marked = line.data() == text.data() && line.starts_with(byteOrderMark);
        const auto first
            = marked ? byteOrderMark.size() + firstNonBlank(line.substr(byteOrderMark.size())) : firstNonBlank(line);
        // A blank line with a byte order mark or an unusual break becomes a real line, as a count
        // would lose both. The blank lines counted so far go in first to keep the order.
        if ((marked || lineBreak != LineBreak::file) && first == line.size()) {
            sections_.back().lines.insert(sections_.back().lines.end(), std::exchange(pendingBlankLines, 0), Line{});
            sections_.back().lines.push_back(Line{.text = line, .lineBreak = lineBreak, .breakAfter = breakAfter});
            continue;
        }
        if (first == line.size()) {
            ++pendingBlankLines;
            continue;
        }
        if (line[first] == '[') {
            sections_.back().trailingBlankLines = std::exchange(pendingBlankLines, 0);
            // Text after the bracket stays in the header but not in the name: "[ Main ] x" has the
            // name "Main" at position 2. Without a closing bracket the name runs to the end of the
            // line.
            const auto close = line.find(']', first);
            const auto [nameStart, nameEnd]
                = trimmedRange(line, first + 1, close == std::string_view::npos ? line.size() : close);
            Section section;
            section.header = line;
            section.headerBreak = lineBreak;
            section.nameStart = narrow(nameStart);
            section.nameLength = narrow(nameEnd - nameStart);
            sections_.push_back(std::move(section));
            const auto index = narrow(sections_.size() - 1);
            // The first of several sections with the same name answers lookups. Later ones keep
            // their place in the text and go only when the name is erased.
            sectionIndex_.insertIfAbsent(sections_.back().name(), index,
                [this](std::uint32_t at) { return sections_[at].name(); });
            continue;
        }
        auto& section = sections_.back();
        section.lines.insert(section.lines.end(), std::exchange(pendingBlankLines, 0), Line{});
        addLine(section, line, first);
        section.lines.back().lineBreak = lineBreak;
        section.lines.back().breakAfter = breakAfter;
    }
    sections_.back().trailingBlankLines = pendingBlankLines;

    size_ = 0;
    for (auto& section : sections_) {
        size_ += sectionSize(section);
        indexKeys(section);
    }
}

void ProfileFile::indexKeys(const Section& section)
{
    // Indexed once the section's lines are known, so the index is made in one pass.
    std::vector<ProfileNameIndex::Named> keys;
    keys.reserve(section.lines.size());
    for (std::uint32_t at = 0; at < section.lines.size(); ++at) {
        if (section.lines[at].isEntry)
            keys.push_back({ProfileNameIndex::hash(section.lines[at].key()), at});
    }
    // The index holds line positions, not pointers, so it survives growth of the vector. Whether a
    // key was repeated is noted because findLine may search out of order only when none is.
    section.repeatedKeys
        = section.keys.assign(std::move(keys), [&section](std::uint32_t at) { return section.lines[at].key(); }) > 0;
    section.keysIndexed = true;
}

ProfileNameIndex& ProfileFile::indexedKeys(const Section& section)
{
    // The index is made on first need, so a section replaced whole costs no hashing until one of
    // its keys is looked up.
    if (!section.keysIndexed)
        indexKeys(section);
    return section.keys;
}

void ProfileFile::addLine(Section& section, std::string_view text, std::size_t firstNonBlank)
{
    Line line{.text = text};
    const auto equals = text.find('=');
    const bool inSection = &section != &sections_.front();
    const bool comment = text[firstNonBlank] == ';';
    // Lines before the first header, comments and lines without '=' are kept as plain text, which
    // no key lookup finds.
    if (inSection && !comment && equals != std::string_view::npos) {
        const auto [keyStart, keyEnd] = trimmedRange(text, 0, equals);
        const auto [valueStart, valueEnd] = trimmedRange(text, equals + 1, text.size());
        line.keyStart = narrow(keyStart);
        line.keyLength = narrow(keyEnd - keyStart);
        // An empty value is placed right after the '=', so blanks there vanish when a value is
        // set: "a=  " set to 5 becomes "a=5". In "a = 1 " the value starts at 4, and the blanks
        // before it are kept.
        line.valueStart = narrow(valueEnd > valueStart ? valueStart : equals + 1);
        line.valueLength = narrow(valueEnd - valueStart);
        // A line such as "=x" has no key and stays plain text.
        line.isEntry = keyEnd > keyStart;
    }
    section.lines.push_back(line);
}

std::optional<std::uint32_t> ProfileFile::findSection(std::string_view name) const
{
    // Calls come in runs on one section, so the last answer is kept.
    if (lastSectionLookup_ && lastSectionLookup_->name == name)
        return lastSectionLookup_->at;
    const auto at = sectionIndex_.find(name, [this](std::uint32_t i) { return sections_[i].name(); });
    lastSectionLookup_ = SectionLookup{std::string(name), at};
    return at;
}

std::optional<std::uint32_t> ProfileFile::findLine(const Section& section, std::string_view key) const
{
    const auto& keys = indexedKeys(section);
    // A run of reads goes through a section in about the order of its lines, so the lines around
    // the last one found are tried before the index, whose slots lie scattered in memory. A line
    // found there is the key's first line only when no key stands on two lines.
    constexpr std::uint32_t nearby = 4;
    if (!section.repeatedKeys && !section.lines.empty()) {
        const auto isKey = [&](std::uint32_t at) {
            const auto& line = section.lines[at];
            return line.isEntry && !line.erased && ProfileNameIndex::sameName(line.key(), key);
        };
        // Clamped because the section may have fewer lines now than when the position was noted.
        const auto last = std::min<std::size_t>(section.lastFound, section.lines.size() - 1);
        // The lines after the last one found first, then that one and those before it.
        for (auto at = last + 1; at <= std::min(last + nearby, section.lines.size() - 1); ++at) {
            if (isKey(narrow(at)))
                return section.lastFound = narrow(at);
        }
        for (auto at = last + 1; at-- > (last > nearby ? last - nearby : 0);) {
            if (isKey(narrow(at)))
                return section.lastFound = narrow(at);
        }
    }
    const auto found = keys.find(key, [&section](std::uint32_t at) { return section.lines[at].key(); });
    if (found)
        section.lastFound = *found;
    return found;
}

std::optional<std::string_view> ProfileFile::value(std::string_view section, std::string_view key) const
{
    const auto sectionAt = findSection(section);
    if (!sectionAt)
        return std::nullopt;
    const auto& found = sections_[*sectionAt];
    const auto lineAt = findLine(found, key);
    if (!lineAt)
        return std::nullopt;
    return found.lines[*lineAt].value();
}

std::size_t ProfileFile::sectionSize(const Section& section) const
{
    if (section.erased)
        return 0;
    // The size is cached until a change to the section resets it. It must equal what compactText
    // writes for the section byte for byte, since the output block is allocated from these sums.
    if (!section.bytes) {
        std::size_t size = section.header.empty() ? 0 : lineSize(section.header, section.headerBreak);
        for (const auto& line : section.lines) {
            if (!line.erased)
                size += lineSize(line.text, line.lineBreak);
        }
        section.bytes = size + section.trailingBlankLines * newline_.size();
    }
    return *section.bytes;
}

std::string_view ProfileFile::breakText(LineBreak lineBreak) const
{
    switch (lineBreak) {
    case LineBreak::lf: return lf;
    case LineBreak::crlf: return crlf;
    case LineBreak::file: break;
    }
    return newline_;
}

std::optional<std::size_t> ProfileFile::sectionEndingTheText(std::string_view leftOut) const
{
    // Searches backwards for the last section that still produces text. Sections named leftOut are
    // passed over as if already erased, which lets plan judge a replacement before anything is
    // removed.
    for (auto at = sections_.size(); at-- > 0;) {
        const auto& section = sections_[at];
        const bool leftOutByName
            = !leftOut.empty() && !section.header.empty() && ProfileNameIndex::sameName(section.name(), leftOut);
        if (!section.erased && !leftOutByName
            && (!section.header.empty() || !section.lines.empty() || section.trailingBlankLines > 0))
            return at;
    }
    return std::nullopt;
}

bool ProfileFile::needsBlankLineBeforeNewSection(std::string_view leftOut) const
{
    const auto last = sectionEndingTheText(leftOut);
    // When no text is left there is nothing to stand apart from, so the first section of a new
    // file starts without a blank line.
    return last && sections_[*last].trailingBlankLines == 0;
}

std::size_t ProfileFile::sizeOfSectionsNamed(std::string_view name) const
{
    std::size_t size = 0;
    // Adds up every section of that name, not just the indexed one, because erasing a name removes
    // them all.
    for (const auto& section : sections_) {
        if (!section.erased && !section.header.empty() && ProfileNameIndex::sameName(section.name(), name))
            size += sectionSize(section);
    }
    return size;
}

std::optional<ProfileFile::Edit> ProfileFile::plan(const ProfileChange& change) const
{
    // Nothing is returned when the change would leave the text as it is, so the caller has nothing
    // to store.
    Edit edit{.change = change, .section = findSection(change.section), .line = std::nullopt};
    switch (change.kind) {
    case ProfileChange::Kind::setValue: {
        edit.keyHash = ProfileNameIndex::hash(change.key);
        const auto entrySize = lineSize(change.key.size() + 1 + change.value.size());
        if (!edit.section) {
            const auto blankLine = needsBlankLineBeforeNewSection() ? newline_.size() : 0;
            // Setting x=1 in section A of an empty LF file gives 0 + 0 + 4 for "[A]" + 4 for
            // "x=1", 8 bytes in all.
            edit.sizeAfter = size_ + blankLine + lineSize(change.section.size() + 2) + entrySize;
            return edit;
        }
        edit.line = findLine(sections_[*edit.section], change.key);
        if (!edit.line) {
            edit.sizeAfter = size_ + entrySize;
            return edit;
        }
        const auto& line = sections_[*edit.section].lines[*edit.line];
        if (line.value() == change.value)
            return std::nullopt;
        // Everything up to the value stays and everything after it goes: "x = 10 " set to 5
        // shrinks from 7 bytes to 4 + 1. The line's break does not change, so it is not counted.
        edit.sizeAfter = size_ - line.text.size() + line.valueStart + change.value.size();
        return edit;
    }
    case ProfileChange::Kind::eraseKey: {
        if (!edit.section)
            return std::nullopt;
        std::size_t removed = 0;
        // A key may stand on several lines, and apply erases each of them, so all their sizes are
        // taken off.
        for (const auto& line : sections_[*edit.section].lines) {
            if (line.isEntry && !line.erased && ProfileNameIndex::sameName(line.key(), change.key))
                removed += lineSize(line.text, line.lineBreak);
        }
        if (removed == 0)
            return std::nullopt;
        edit.sizeAfter = size_ - removed;
        return edit;
    }
    case ProfileChange::Kind::eraseSection:
        if (!edit.section)
            return std::nullopt;
        edit.sizeAfter = size_ - sizeOfSectionsNamed(change.section);
        return edit;
    case ProfileChange::Kind::replaceSection: {
        const auto& entries = *change.entries;
        if (entries.empty() && !edit.section)
            return std::nullopt;
        edit.sizeAfter = size_ - sizeOfSectionsNamed(change.section);
        if (!entries.empty()) {
            // The old version is left out of this test, as it will be gone when the new one is
            // appended at the end of the text.
            const auto blankLine = needsBlankLineBeforeNewSection(change.section) ? newline_.size() : 0;
            edit.sizeAfter += blankLine + lineSize(change.section.size() + 2) + entries.textSize()
                + entries.size() * newline_.size();
        }
        return edit;
    }
    }
    return std::nullopt;
}

void ProfileFile::apply(const Edit& edit)
{
    const auto& change = edit.change;
    switch (change.kind) {
    case ProfileChange::Kind::setValue:
        if (edit.line) {
            auto& section = sections_[*edit.section];
            auto& line = section.lines[*edit.line];
            section.bytes.reset();
            // The joined text lies in the arena, and the old bytes stay where they are until the
            // next compactText. No break follows the new text there, so breakAfter must drop to 0
            // or the line would be copied as part of a run.
            line.text = arena_.join({line.text.substr(0, line.valueStart), change.value});
            line.valueLength = narrow(change.value.size());
            line.breakAfter = 0;
        } else if (edit.section) {
            appendEntry(*edit.section, change.key, edit.keyHash, change.value);
        } else {
            separateNewSection();
            appendSection(change.section);
            appendEntry(narrow(sections_.size() - 1), change.key, edit.keyHash, change.value);
        }
        break;
    case ProfileChange::Kind::eraseKey: {
        auto& section = sections_[*edit.section];
        const auto keyAt = [&section](std::uint32_t at) { return section.lines[at].key(); };
        indexedKeys(section).erase(change.key, keyAt);
        section.bytes.reset();
        for (auto& line : section.lines) {
            if (line.isEntry && ProfileNameIndex::sameName(line.key(), change.key)) {
                // Erased lines stay in the vector so that the positions in the index remain right;
                // compactText removes them.
                line.erased = true;
                section.hasErasedLines = true;
            }
        }
        break;
    }
    case ProfileChange::Kind::eraseSection: eraseSectionsNamed(change.section); break;
    case ProfileChange::Kind::replaceSection: replaceSection(change.section, *change.entries); break;
    }
    size_ = edit.sizeAfter;
}

void ProfileFile::eraseSectionsNamed(std::string_view name)
{
    // The remembered answer may point at a section about to be erased.
    lastSectionLookup_.reset();
    sectionIndex_.erase(name, [this](std::uint32_t at) { return sections_[at].name(); });
    for (auto& section : sections_) {
        // The header test spares section 0, whose place at the front the other methods count on.
        if (!section.header.empty() && ProfileNameIndex::sameName(section.name(), name))
            section.erased = true;
    }
}

void ProfileFile::separateNewSection()
{
    // A new section stands apart from the text before it by one blank line.
    if (!needsBlankLineBeforeNewSection())
        return;
    auto& last = sections_[*sectionEndingTheText()];
    last.trailingBlankLines = 1;
    // The added blank line makes the cached size of that section stale.
    last.bytes.reset();
}

void ProfileFile::replaceSection(std::string_view name, ProfileEntries& entries)
{
    // Erasing comes first so that the blank line is decided on the text that remains, just as plan
    // counted it.
    eraseSectionsNamed(name);
    if (entries.empty())
        return;
    separateNewSection();
    auto& section = appendSection(name);
    // Must come before takeLines, which empties the entries that size() counts.
    section.bytes
        = lineSize(section.header, section.headerBreak) + entries.textSize() + entries.size() * newline_.size();
    section.lines = entries.takeLines();
    section.keysIndexed = false;
    // The lines are views into these blocks, so the arena has to own them from here on.
    arena_.adopt(entries.takeText());
}

ProfileFile::Section& ProfileFile::appendSection(std::string_view name)
{
    Section section;
    // A section deleted and written again within one burst (a save) reuses the room of its
    // deleted version, so its lines and index do not grow step by step again.
    const auto deletedVersion = std::find_if(sections_.begin(), sections_.end(), [name](const Section& old) {
        return old.erased && !old.header.empty() && ProfileNameIndex::sameName(old.name(), name);
    });
    if (deletedVersion != sections_.end()) {
        std::swap(section.lines, deletedVersion->lines);
        std::swap(section.keys, deletedVersion->keys);
        section.lines.clear();
        section.keys.clear();
    }
    section.header = arena_.join({"[", name, "]"});
    section.nameStart = 1;
    section.nameLength = narrow(name.size());
    sections_.push_back(std::move(section));
    // The name is not in the index at this point: plan found no such section, or replaceSection
    // has just erased it.
    sectionIndex_.insert(name, narrow(sections_.size() - 1));
    // Otherwise a remembered miss for this name would hide the new section.
    lastSectionLookup_.reset();
    return sections_.back();
}

void ProfileFile::appendEntry(std::uint32_t sectionAt, std::string_view key, std::uint32_t keyHash,
    std::string_view value)
{
    auto& section = sections_[sectionAt];
    section.bytes.reset();
    // The line goes after the section's last one and above its trailing blank lines. Callers have
    // made sure the key is new here, so no repeated key arises.
    section.lines.push_back(ProfileEntryLine(arena_.join({key, "=", value}), key.size()));
    indexedKeys(section).insert(keyHash, narrow(section.lines.size() - 1));
}

void ProfileFile::rebuildSectionIndex()
{
    lastSectionLookup_.reset();
    sectionIndex_.clear();
    // Dropping erased sections shifts positions, so the index is made anew. It starts at 1 because
    // section 0 has no name.
    for (std::uint32_t at = 1; at < sections_.size(); ++at)
        sectionIndex_.insertIfAbsent(sections_[at].name(), at, [this](std::uint32_t i) { return sections_[i].name(); });
}

std::string_view ProfileFile::compactText()
{
    std::size_t size = 0;
    for (const auto& section : sections_)
        size += sectionSize(section);

    // The block the text was last laid out in is free again once every line has moved out of it.
    std::vector<char> text = std::move(spare_);
    text.resize(size);
    char* out = text.data();
    // Lines that lie one after the other with their breaks (as read, or as laid out last) make a
    // run, copied in one go when a line that does not continue it comes.
    const char* runFrom = nullptr;
    std::size_t runSize = 0;
    const auto copyRun = [&] {
        if (runSize > 0)
            std::memcpy(out, runFrom, runSize);
        out += runSize;
        runSize = 0;
    };
    const auto put = [&](std::string_view line, LineBreak lineBreak) {
        // The waiting run belongs before this line, and only after copying it does out point at
        // the line's place.
        copyRun();
        if (!line.empty())
            std::memcpy(out, line.data(), line.size());
        const std::string_view placed(out, line.size());
        out += line.size();
        const auto ending = breakText(lineBreak);
        std::memcpy(out, ending.data(), ending.size());
        out += ending.size();
        return placed;
    };

    std::vector<Section> kept;
    kept.reserve(sections_.size());
    for (auto& section : sections_) {
        if (section.erased)
            continue;
        if (!section.header.empty())
            section.header = put(section.header, section.headerBreak);
        if (section.hasErasedLines) {
            // Removing lines moves the later ones up, so the key index must be rebuilt at once.
            std::erase_if(section.lines, [](const Line& line) { return line.erased; });
            indexKeys(section);
            section.hasErasedLines = false;
        }
        for (auto& line : section.lines) {
            const auto ending = breakText(line.lineBreak);
            // A line can join a run only if the break behind it in memory has the length it needs
            // now. Lines from ProfileEntries carry one LF, so they run together in an LF file but
            // are copied singly in a CR LF one.
            if (line.breakAfter == ending.size() && !line.text.empty()) {
                if (runSize == 0 || runFrom + runSize != line.text.data()) {
                    copyRun();
                    runFrom = line.text.data();
                }
                // The view is set to where the bytes will land, before copyRun has put them there:
                // in a run "a=1", "b=2" with LF breaks the second line goes to out + 4. The text
                // must not be read through it until the run is copied.
                line.text = {out + runSize, line.text.size()};
                runSize += line.text.size() + ending.size();
            } else {
                line.text = put(line.text, line.lineBreak);
                line.breakAfter = static_cast<std::uint8_t>(ending.size());
            }
        }
        for (std::size_t blank = 0; blank < section.trailingBlankLines; ++blank)
            put({}, LineBreak::file);
        kept.push_back(std::move(section));
    }
    // Copies the last run, which no later line has pushed out.
    copyRun();
    sections_ = std::move(kept);
    rebuildSectionIndex();
    // Only now does no view point into the old block or the arena, so the one can be kept for
    // reuse and the other cleared. The indexes hold positions and need no change for the moved
    // text.
    spare_ = std::exchange(base_, std::move(text));
    arena_.clear();
    size_ = size;
    return {base_.data(), base_.size()};
}

} // namespace platform
