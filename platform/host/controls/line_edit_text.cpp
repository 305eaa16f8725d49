/*
 * Converts between the program's UTF-8 text with byte positions and a Qt editor's UTF-16 text with
 * unit positions. SetTextOf stores the exact bytes on the editor, and TextOf offers them to the
 * conversion back. The selection functions walk that same text to translate positions, so byte
 * offsets match what TextOf returns.
 */
#include "platform/host/controls/line_edit_text.h"

#include <algorithm>

#include <QByteArray>
#include <QLineEdit>
#include <QVariant>

#include "platform/base/text.h"
#include "platform/host/host_text.h"

namespace platform::host {
namespace {

// The bytes the editor's text was last set from, kept with the editor.
constexpr char originalProperty[] = "platformText";

// Positions in our text are bytes, in the editor's UTF-16 units; a character outside the
// basic plane takes two units.
int unitsOf(const TextCharacter& character) { return character.codePoint > 0xFFFF ? 2 : 1; }

// Characters of 1, 2, 4 and 1 bytes take 1, 1, 2 and 1 units, so byte 7 is unit 4. Byte 4, inside
// the third character, also gives 4: a position within a character moves to its end.
int hostPosition(std::string_view text, int bytePosition)
{
    int units = 0;
    for (std::size_t at = 0; at < text.size() && at < static_cast<std::size_t>(std::max(0, bytePosition));) {
        const TextCharacter character = CharacterAt(text, at);
        units += unitsOf(character);
        at += character.length;
    }
    return units;
}

// The reverse walk: in the same text unit 4 gives byte 7, and so does unit 3, in the middle of the
// pair.
int bytePosition(std::string_view text, int hostPosition)
{
    std::size_t at = 0;
    for (int units = 0; at < text.size() && units < hostPosition;) {
        const TextCharacter character = CharacterAt(text, at);
        units += unitsOf(character);
        at += character.length;
    }
    return static_cast<int>(at);
}

} // namespace

std::string TextOf(const QLineEdit* editor)
{
    if (!editor)
        return std::string();
    const QByteArray original = editor->property(originalProperty).toByteArray();
    return FromHostText(editor->text(),
        std::string_view(original.constData(), static_cast<std::size_t>(original.size())));
}

void SetTextOf(QLineEdit* editor, std::string_view text)
{
    if (!editor)
        return;
    // Stored before the text changes, so that anything reacting to the change already finds the
    // matching bytes.
    editor->setProperty(originalProperty, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    editor->setText(ToHostText(text));
}

void SelectIn(QLineEdit* editor, int start, int end)
{
    if (!editor)
        return;
    const std::string text = TextOf(editor);
    const int length = static_cast<int>(text.size());
    start = hostPosition(text, std::clamp(start, 0, length));
    end = hostPosition(text, std::clamp(end, 0, length));
    // A negative length selects backwards and leaves the caret at end: units 4 to 1 become a start
    // of 4 and a length of -3.
    editor->setSelection(start, end - start);
}

void DeselectIn(QLineEdit* editor)
{
    if (editor)
        editor->deselect();
}

std::pair<int, int> SelectionOf(const QLineEdit* editor)
{
    if (!editor)
        return {0, 0};
    const std::string text = TextOf(editor);
    // Without a selection Qt gives -1 as its start, so the caret position stands in for both ends.
    if (!editor->hasSelectedText()) {
        const int caret = bytePosition(text, editor->cursorPosition());
        return {caret, caret};
    }
    const int start = editor->selectionStart();
    return {bytePosition(text, start), bytePosition(text, start + static_cast<int>(editor->selectedText().size()))};
}

} // namespace platform::host
