#include "platform/gdi/dialog_font.h"

#include <algorithm>
#include <deque>

#include "platform/base/text.h"

namespace platform {
namespace {

// Fonts live for the whole process: a template's font is made once and shared by every
// dialog and control that uses it. A handle is the address of its description.
std::deque<host::FontDescription>& fonts()
{
    static std::deque<host::FontDescription> table;
    return table;
}

} // namespace

HFONT DialogFont(std::string_view faceName, int pointSize)
{
    auto& table = fonts();
    auto found = std::find_if(table.begin(), table.end(), [&](const host::FontDescription& font) {
        return font.pointSize == pointSize && EqualsIgnoringCase(font.faceName, faceName);
    });
    if (found == table.end())
        found = table.insert(table.end(), host::FontDescription{std::string(faceName), pointSize});
    return reinterpret_cast<HFONT>(&*found);
}

const host::FontDescription* FontDescriptionOf(HFONT font)
{
    const auto& table = fonts();
    const auto found = std::find_if(table.begin(), table.end(),
        [&](const host::FontDescription& known) { return static_cast<const void*>(&known) == font; });
    return found == table.end() ? nullptr : &*found;
}

} // namespace platform
