#include "platform/kernel/profile_sections.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <utility>

#include "platform/base/text.h"
#include "platform/kernel/profile_lines.h"
#include "platform/kernel/profile_syntax.h"

namespace platform {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
// The longest line break: what a line can grow by when it gets one.
constexpr std::size_t longestLineBreak = 2;

bool isBlank(std::string_view line) { return WithoutProfileBlanks(WithoutLineBreak(line)).empty(); }

// A UTF-8 byte order mark before the file's first line is no part of it.
std::string_view withoutByteOrderMark(std::string_view firstLine)
{
    if (firstLine.starts_with(byteOrderMark))
        firstLine.remove_prefix(byteOrderMark.size());
    return firstLine;
}

// The name a section header line gives, or nothing for another line.
std::optional<std::string_view> headerName(std::string_view line)
{
    // The first byte that is not blank tells; most lines are entries, told by their first byte.
    std::size_t at = 0;
    while (at < line.size() && IsProfileBlank(line[at]))
        ++at;
    if (at == line.size() || line[at] != '[')
        return std::nullopt;
    line = WithoutLineBreak(line.substr(at + 1));
    return WithoutProfileBlanks(line.substr(0, line.find(']')));
}

struct Entry {
    std::string_view key;
    std::string_view value;
    std::size_t valueStart = 0; // where a new value goes in the line
};

// The entry a line of a section holds, or nothing for a comment or a line without a key.
std::optional<Entry> entryOf(std::string_view line)
{
    line = WithoutLineBreak(line);
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const auto key = WithoutProfileBlanks(line.substr(0, equals));
    // The key starts where the line's text does: a comment's ';' would be its first byte.
    if (key.empty() || key.front() == ';')
        return std::nullopt;
    const auto value = WithoutProfileBlanks(line.substr(equals + 1));
    const auto valueStart = value.empty() ? equals + 1 : static_cast<std::size_t>(value.data() - line.data());
    return Entry{key, value, valueStart};
}

// The value of a line that holds an entry, as entryOf gives it. A lookup wants only the value,
// and this hands it back in registers, where a std::optional<Entry> goes through the stack and
// reading it back waits for the write.
std::string_view valueOfEntryLine(std::string_view line)
{
    line = WithoutLineBreak(line);
    return WithoutProfileBlanks(line.substr(line.find('=') + 1));
}

// Names are hashed and compared eight bytes at a time rather than one: a name is hashed at every
// lookup and insertion and compared at every hit, and a byte at a time took a good part of the
// time of loading a large settings file (its speed goal against a plain parse).

// The eight bytes of name from at on (fewer at its end, the rest zero). Short names are read as
// two four-byte halves that may overlap, rather than byte by byte: most keys are shorter than
// eight bytes or end in fewer.
inline std::uint64_t WordAt(std::string_view name, std::size_t at)
{
    const auto* bytes = name.data() + at;
    const auto left = name.size() - at;
    std::uint64_t word = 0;
    if (left >= sizeof word) {
        std::memcpy(&word, bytes, sizeof word);
    } else if (name.size() >= sizeof word) {
        // The eight bytes that end the name, those before at shifted out.
        std::memcpy(&word, name.data() + name.size() - sizeof word, sizeof word);
        const auto before = 8 * (sizeof word - left);
        word = std::endian::native == std::endian::little ? word >> before : word << before;
    } else if (left >= 4 && std::endian::native == std::endian::little) {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        std::memcpy(&first, bytes, sizeof first);
        std::memcpy(&last, bytes + left - sizeof last, sizeof last);
        word = first | std::uint64_t{last} << 8 * (left - sizeof last);
    } else {
        for (std::size_t shift = 0; at < name.size(); ++at, shift += 8)
            word |= std::uint64_t{static_cast<unsigned char>(name[at])} << shift;
    }
    return word;
}

// The word with each ASCII capital made small as AsciiLower does: a byte's top bit marks where it
// is at least 'A', at most 'Z' and ASCII, and moved down two places it is the bit that makes the
// letter small.
inline std::uint64_t Folded(std::uint64_t word)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    const auto low = word & (0x7F * ones);
    const auto atLeastA = low + (0x80 - 'A') * ones;
    const auto aboveZ = low + (0x80 - 'Z' - 1) * ones;
    const auto capitals = atLeastA & ~aboveZ & ~word & (0x80 * ones);
    return word | (capitals >> 2);
}

} // namespace

std::size_t ProfileSections::NameHash::operator()(std::string_view name) const
{
    constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = name.size() * multiplier;
    // Every byte with the bit that makes a capital small: names that differ only in case hash
    // alike, as they must, and so do a few others, which only NameEqual tells apart.
    constexpr std::uint64_t smallBits = 0x2020202020202020ull;
    for (std::size_t at = 0; at < name.size(); at += 8) {
        hash = (hash ^ (WordAt(name, at) | smallBits)) * multiplier;
        hash ^= hash >> 29;
    }
    return hash;
}

bool ProfileSections::NameEqual::operator()(std::string_view a, std::string_view b) const
{
    if (a.size() != b.size())
        return false;
    // Names are mostly looked up as they are written.
    if (std::memcmp(a.data(), b.data(), a.size()) == 0)
        return true;
    for (std::size_t at = 0; at < a.size(); at += 8) {
        if (Folded(WordAt(a, at)) != Folded(WordAt(b, at)))
            return false;
    }
    return true;
}

ProfileSections::KeyIndex::KeyIndex(std::size_t keys)
    // Room for a node for each key (its entry, a link and the hash) and its buckets, in one
    // block; the block may not be empty.
    : memory(std::max<std::size_t>(keys, 1) * (sizeof(Lines::value_type) + (2 + bucketsPerKey) * sizeof(void*)))
{
    lines.max_load_factor(1.0f / bucketsPerKey);
    lines.reserve(keys);
}

ProfileSections::ProfileSections() : sections_(1) {}

ProfileSections::ProfileSections(std::string text)
    : text_(std::make_unique<const std::string>(std::move(text))), size_(text_->size())
{
    const std::string_view whole = *text_;
    if (const auto first = LineBreakOf(FirstLine(whole)); !first.empty())
        lineBreak_ = first;
    // A text without a CR, as most are, has its lines end at each LF, found without looking
    // for a CR in every line as well.
    const bool holdsCarriageReturn = whole.find('\r') != std::string_view::npos;
    const auto firstLine = [holdsCarriageReturn](std::string_view rest) {
        if (holdsCarriageReturn)
            return FirstLine(rest);
        const auto feed = rest.find('\n');
        return feed == std::string_view::npos ? rest : rest.substr(0, feed + 1);
    };
    // The part before the first header first, then a part at each header.
    sections_.resize(1);
    for (auto rest = whole; !rest.empty();) {
        const auto line = firstLine(rest);
        if (headerName(rest.data() == whole.data() ? withoutByteOrderMark(line) : line))
            sections_.emplace_back();
        sections_.back().lines.push_back({line, nullptr});
        rest.remove_prefix(line.size());
    }
    indexSections();
}

std::size_t ProfileSections::Section::bytes(std::size_t from, std::size_t to) const
{
    std::size_t bytes = 0;
    for (; from < to; ++from)
        bytes += line(from).size();
    return bytes;
}

std::string_view ProfileSections::nameOf(const Section& section)
{
    return *headerName(withoutByteOrderMark(section.line(0)));
}

ProfileSections::KeyIndex& ProfileSections::indexOf(const Section& section)
{
    if (!section.keys)
        section.keys = std::make_unique<KeyIndex>(section.lines.size());
    return *section.keys;
}

std::string_view ProfileSections::indexNextLine(const Section& section, KeyIndex& index)
{
    const auto at = index.indexed++;
    const auto entry = entryOf(section.line(at));
    if (!entry || !index.lines.try_emplace(entry->key, static_cast<std::uint32_t>(at)).second)
        return {};
    return entry->key;
}

ProfileSections::KeyIndex::Lines& ProfileSections::keysOf(const Section& section)
{
    auto& index = indexOf(section);
    while (index.indexed < section.lines.size())
        indexNextLine(section, index);
    return index.lines;
}

void ProfileSections::indexSections()
{
    sectionIndex_ = SectionIndex();
    for (std::size_t at = 1; at < sections_.size(); ++at)
        sectionIndex_.add(nameOf(sections_[at]), at);
}

std::size_t ProfileSections::contentEnd(const Section& section)
{
    auto end = section.lines.size();
    while (end > 1 && isBlank(section.line(end - 1)))
        --end;
    return end;
}

std::size_t ProfileSections::SectionIndex::find(std::string_view name) const
{
    if (lastAt_ != 0 && NameEqual()(name, lastName_))
        return lastAt_;
    const auto found = positions_.find(name);
    if (found == positions_.end())
        return 0;
    lastName_ = name;
    lastAt_ = found->second;
    return lastAt_;
}

std::size_t ProfileSections::sectionAt(std::string_view name) const { return sectionIndex_.find(name); }

const ProfileSections::Section* ProfileSections::find(std::string_view name) const
{
    const auto at = sectionAt(name);
    return at ? &sections_[at] : nullptr;
}

std::size_t ProfileSections::lineOf(const Section& section, std::string_view key) const
{
    auto& index = indexOf(section);
    if (const auto found = index.lines.find(key); found != index.lines.end())
        return found->second;
    // Not among the lines indexed so far: its first line, if any, is among the others.
    while (index.indexed < section.lines.size()) {
        if (const auto added = indexNextLine(section, index); !added.empty() && NameEqual()(added, key))
            return index.indexed - 1;
    }
    return 0;
}

std::size_t ProfileSections::sectionsNamed(std::string_view name) const
{
    return static_cast<std::size_t>(std::count_if(sections_.begin() + 1, sections_.end(),
        [name](const Section& section) { return EqualsIgnoringCase(nameOf(section), name); }));
}

std::optional<std::string_view> ProfileSections::value(std::string_view section, std::string_view key) const
{
    const auto* found = find(section);
    const auto line = found ? lineOf(*found, key) : 0;
    if (!line)
        return std::nullopt;
    return valueOfEntryLine(found->line(line));
}

std::vector<std::string_view> ProfileSections::keys(std::string_view section) const
{
    std::vector<std::string_view> keys;
    const auto* found = find(section);
    for (std::size_t at = 1; found && at < found->lines.size(); ++at) {
        const auto entry = entryOf(found->line(at));
        if (entry && lineOf(*found, entry->key) == at)
            keys.push_back(entry->key);
    }
    return keys;
}

void ProfileSections::forEachEntry(std::string_view section,
    const std::function<void(std::string_view key, std::string_view value)>& visit) const
{
    const auto* found = find(section);
    for (std::size_t at = 1; found && at < found->lines.size(); ++at) {
        if (const auto entry = entryOf(found->line(at)))
            visit(entry->key, entry->value);
    }
}

bool ProfileSections::changes(const ProfileChange& change) const
{
    const auto* section = find(change.section);
    switch (change.kind) {
    case ProfileChange::Kind::SetValue: return value(change.section, change.key) != change.value;
    case ProfileChange::Kind::EraseKey: return section && lineOf(*section, change.key) != 0;
    case ProfileChange::Kind::EraseSection: return section;
    case ProfileChange::Kind::ReplaceSection: return section || !change.entries.empty();
    }
    return false;
}

std::size_t ProfileSections::mostSizeAfter(const ProfileChange& change) const
{
    // A new section may need a line break for the last line, a blank line, its header and
    // the entry's line.
    const auto newSection = change.section.size() + 2 + 3 * longestLineBreak;
    switch (change.kind) {
    case ProfileChange::Kind::SetValue:
        return size_ + newSection + change.key.size() + 1 + change.value.size() + longestLineBreak;
    case ProfileChange::Kind::EraseKey:
    case ProfileChange::Kind::EraseSection: break;
    case ProfileChange::Kind::ReplaceSection: {
        // Exact for a section that is there: a save that keeps the file's size then reserves
        // just the room the text takes, and the room needs no trimming once it is written.
        const auto entries = change.entries.textSize() + change.entries.size() * lineBreak_.size();
        const auto* section = find(change.section);
        if (!section)
            return size_ + newSection + entries;
        const bool headerGetsLineBreak
            = section->lines.size() == 1 && section == &sections_.back() && LineBreakOf(section->line(0)).empty();
        return size_ - section->bytes(1, contentEnd(*section)) + (headerGetsLineBreak ? lineBreak_.size() : 0)
            + entries;
    }
    }
    return size_;
}

void ProfileSections::apply(ProfileChange change)
{
    switch (change.kind) {
    case ProfileChange::Kind::SetValue: setValue(change.section, change.key, change.value); break;
    case ProfileChange::Kind::EraseKey: eraseKey(change.section, change.key); break;
    case ProfileChange::Kind::EraseSection: eraseSections(change.section); break;
    case ProfileChange::Kind::ReplaceSection: replaceSection(change.section, std::move(change.entries)); break;
    }
}

std::string ProfileSections::newLine(std::string_view text) const
{
    std::string line;
    line.reserve(text.size() + lineBreak_.size());
    line.append(text).append(lineBreak_);
    return line;
}

void ProfileSections::writeLine(Section& section, std::size_t at, std::string text)
{
    auto& line = section.lines[at];
    size_ = size_ - line.text.size() + text.size();
    // A change keeps the part of the line before the value, so the key's bytes stay what the
    // index holds. A line read from the file keeps its text where it is; one written before is
    // changed in place when the new text fits its room, so the key stays where it was.
    if (!line.written) {
        line = Line::of(std::move(text));
        return;
    }
    if (text.size() <= line.written->capacity()) {
        line.written->assign(text);
        line.text = *line.written;
        return;
    }
    // The text moves: the key's index entry takes the new place, found while the old is there.
    auto& keys = keysOf(section);
    const auto entry = entryOf(text);
    const auto indexed = entry ? keys.find(entry->key) : keys.end();
    auto node = indexed != keys.end() && indexed->second == at ? keys.extract(indexed) : KeyIndex::Lines::node_type();
    line = Line::of(std::move(text));
    if (node) {
        node.key() = entryOf(line.text)->key;
        keys.insert(std::move(node));
    }
}

void ProfileSections::endLastLine()
{
    auto& section = sections_.back();
    if (section.lines.empty())
        return;
    const auto last = section.lines.size() - 1;
    if (LineBreakOf(section.line(last)).empty())
        writeLine(section, last, std::string(section.line(last)) + lineBreak_);
}

ProfileSections::Section& ProfileSections::appendSection(std::string_view name)
{
    endLastLine();
    if (size_ > 0 && !isBlank(sections_.back().line(sections_.back().lines.size() - 1))) {
        sections_.back().lines.push_back(Line::of(lineBreak_));
        size_ += lineBreak_.size();
    }
    auto& section = sections_.emplace_back();
    section.lines.push_back(Line::of(newLine("[" + std::string(name) + "]")));
    size_ += section.line(0).size();
    sectionIndex_.add(name, sections_.size() - 1);
    return section;
}

void ProfileSections::setValue(std::string_view sectionName, std::string_view key, std::string_view value)
{
    const auto found = sectionAt(sectionName);
    auto& section = found ? sections_[found] : appendSection(sectionName);
    if (const auto at = lineOf(section, key)) {
        const auto line = section.line(at);
        const auto valueStart = entryOf(line)->valueStart;
        std::string changed;
        changed.reserve(valueStart + value.size() + longestLineBreak);
        changed.append(line.substr(0, valueStart)).append(value).append(LineBreakOf(line));
        writeLine(section, at, std::move(changed));
        return;
    }
    // After the section's last line that is not blank; the blank lines after it hold no keys,
    // so the positions the index holds stay right.
    const auto at = contentEnd(section);
    if (at == section.lines.size() && &section == &sections_.back())
        endLastLine();
    auto line = Line::of(newLine(std::string(key) + "=" + std::string(value)));
    size_ += line.text.size();
    const auto indexed = line.text.substr(0, key.size());
    section.lines.insert(section.lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    keysOf(section).try_emplace(indexed, static_cast<std::uint32_t>(at));
}

void ProfileSections::eraseKey(std::string_view sectionName, std::string_view key)
{
    auto& section = sections_[sectionAt(sectionName)];
    const auto isKey = [key](const Line& line) {
        const auto entry = entryOf(line.text);
        return entry && EqualsIgnoringCase(entry->key, key);
    };
    const auto body = section.lines.begin() + 1;
    for (auto line = body; line != section.lines.end(); ++line)
        size_ -= isKey(*line) ? line->text.size() : 0;
    section.lines.erase(std::remove_if(body, section.lines.end(), isKey), section.lines.end());
    section.keys.reset();
}

void ProfileSections::eraseSections(std::string_view name)
{
    const auto isNamed = [name](const Section& section) { return EqualsIgnoringCase(nameOf(section), name); };
    const auto named = sections_.begin() + 1;
    for (auto section = named; section != sections_.end(); ++section)
        size_ -= isNamed(*section) ? section->bytes(0, section->lines.size()) : 0;
    sections_.erase(std::remove_if(named, sections_.end(), isNamed), sections_.end());
    indexSections();
}

void ProfileSections::replaceSection(std::string_view name, ProfileEntries entries)
{
    const auto found = sectionAt(name);
    if (!found && entries.empty())
        return;
    if (entries.empty() && sectionsNamed(name) == 1) {
        eraseSections(name);
        return;
    }
    auto& section = found ? sections_[found] : appendSection(name);
    if (section.lines.size() == 1 && &section == &sections_.back())
        endLastLine();
    // The header, the entries, then the blank lines that ended the section. The header and the
    // blanks are copied, as the text they lie in may be the section's old one, which goes; the
    // entries' lines lie in their own text, which the section keeps.
    const auto end = contentEnd(section);
    std::vector<Line> blanks;
    for (auto at = end; at < section.lines.size(); ++at)
        blanks.push_back(Line::of(std::string(section.line(at))));
    auto header = Line::of(std::string(section.line(0)));
    size_ -= section.bytes(1, end);
    auto laidOut = entries.takeLines(lineBreak_);
    size_ += laidOut.text.size();
    section.text = std::make_unique<std::string>(std::move(laidOut.text));
    section.keys.reset();
    // The old lines are refilled rather than made again: a save of a section keeps its size,
    // give or take a few entries, so their room is there already.
    section.lines.clear();
    section.lines.reserve(1 + laidOut.ends.size() + blanks.size());
    section.lines.push_back(std::move(header));
    const std::string_view text = *section.text;
    std::size_t start = 0;
    for (const auto lineEnd : laidOut.ends) {
        section.lines.push_back({text.substr(start, lineEnd - start), nullptr});
        start = lineEnd;
    }
    std::move(blanks.begin(), blanks.end(), std::back_inserter(section.lines));
}

std::vector<std::string_view> ProfileSections::pieces() const
{
    std::vector<std::string_view> pieces;
    for (const auto& section : sections_) {
        for (const auto& line : section.lines) {
            if (!pieces.empty() && pieces.back().data() + pieces.back().size() == line.text.data())
                pieces.back() = std::string_view(pieces.back().data(), pieces.back().size() + line.text.size());
            else if (!line.text.empty())
                pieces.push_back(line.text);
        }
    }
    return pieces;
}

std::string ProfileSections::text() const
{
    std::string text;
    text.reserve(size_);
    for (const auto piece : pieces())
        text += piece;
    return text;
}

} // namespace platform
