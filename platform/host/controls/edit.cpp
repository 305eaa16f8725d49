/*
 * Holds the user's input to a limit in a single-line editor, and translates between the program's
 * UTF-8 bytes and the editor's UTF-16 text. Typed keys, the paste key and input method commits are
 * tested by accepts before the toolkit's editor inserts them; text the program sets is not. The
 * free functions keep the bytes last set beside the text and convert positions both ways, and
 * HostEdit mostly forwards to them.
 */
#include "platform/host/controls/edit.h"

#include <algorithm>

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVariant>

#include "platform/base/text.h"
#include "platform/base/values/controls.h"
#include "platform/host/controls/edit_widget.h"
#include "platform/host/host_text.h"
#include "platform/host/window_surface.h"

namespace platform::host {
namespace {

// A limit of characters counts code points, not the UTF-16 units a QString counts; a limit of
// bytes counts what the program reads back, the text as UTF-8.
qsizetype lengthIn(LimitUnit unit, const QString& text)
{
    return unit == LimitUnit::Bytes ? text.toUtf8().size() : text.toUcs4().size();
}

// Drops the last character, both halves of a surrogate pair together.
void chopCharacter(QString& text)
{
    const bool pair = text.size() >= 2 && text.back().isLowSurrogate() && text.at(text.size() - 2).isHighSurrogate();
    text.chop(pair ? 2 : 1);
}

// Whether a key's text is characters to insert (not a control character such as Backspace's).
bool typesCharacters(const QString& typed)
{
    // Half of a surrogate pair does not count as printable, so characters outside the basic plane
    // need the second test.
    return !typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0).isSurrogate());
}

} // namespace

ClassicLineEdit::ClassicLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setTextMargins(1, 0, 1, 0);
}

void ClassicLineEdit::setTypingLimit(int limit, LimitUnit unit)
{
    limit_ = limit;
    unit_ = unit;
}

void ClassicLineEdit::setScrollsAutomatically(bool scrolls) { scrolls_ = scrolls; }

// Judges the whole text as it would be after the edit: typed replaces the selection, or goes in at
// the caret when there is none.
bool ClassicLineEdit::accepts(const QString& typed) const
{
    QString result = text();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    result.replace(start, selectedText().size(), typed);
    const qsizetype length = lengthIn(unit_, result);
    // Text set by the program may already exceed the limit, so an edit that does not lengthen it
    // passes: with a limit of 5 and 8 bytes present, one letter typed over two gives 7 and is
    // accepted.
    if (length > limit_ && length > lengthIn(unit_, text()))
        return false;
    const QMargins margins = textMargins();
    const int room = contentsRect().width() - margins.left() - margins.right() - 2;
    return scrolls_ || fontMetrics().horizontalAdvance(result) <= room;
}

// With 8 bytes in the field, a limit of 10 and nothing selected, abcd is cut to ab. The result can
// be empty.
QString ClassicLineEdit::whatFits(QString typed) const
{
    while (!typed.isEmpty() && !accepts(typed))
        chopCharacter(typed);
    return typed;
}

void ClassicLineEdit::pasteWhatFits()
{
    const QString pasted = whatFits(QGuiApplication::clipboard()->text().section(QLatin1Char('\n'), 0, 0));
    // Inserting an empty text would still delete the selection, so nothing is done when nothing
    // fits.
    if (!pasted.isEmpty())
        insert(pasted);
}

void ClassicLineEdit::keyPressEvent(QKeyEvent* event)
{
    // Caught before the base class, which would insert the clipboard without regard to the limit.
    if (event->matches(QKeySequence::Paste)) {
        pasteWhatFits();
        return;
    }
    const QString typed = event->text();
    // Keys that type no characters, such as Backspace, go on to the base class, so a full field
    // can still be edited.
    if (typesCharacters(typed) && !accepts(typed))
        return;
    QLineEdit::keyPressEvent(event);
}

void ClassicLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // What an input method commits is typed text too, and the limit holds for it.
    if (!event->commitString().isEmpty() && !accepts(event->commitString())) {
        // The event is rebuilt rather than dropped, so the preedit text and the replacement range
        // still reach the editor.
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(whatFits(event->commitString()), event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&cut);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

namespace {

// The bytes the editor's text was last set from, kept with the editor.
constexpr char originalProperty[] = "platformText";

// Positions in our text are bytes, in the editor's UTF-16 units; a character outside the
// basic plane takes two units.
int unitsOf(const TextCharacter& character) { return character.codePoint > 0xFFFF ? 2 : 1; }

// Walks whole characters, so a position inside one counts it in full. After a 2-byte and a 4-byte
// character, byte 6 is unit 3 (1 + 2); byte 1 gives unit 1.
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

// In the same text unit 3 is byte 6, and so is unit 2, which falls between the halves of the pair.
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
    // Stored first, because setText emits textChanged and a call to TextOf at that moment needs
    // the new bytes.
    editor->setProperty(originalProperty, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    editor->setText(ToHostText(text));
}

void SelectIn(QLineEdit* editor, int start, int end)
{
    if (!editor)
        return;
    const std::string text = TextOf(editor);
    const int length = static_cast<int>(text.size());
    // Clamping in bytes turns -1 into 0 and too large a number into the end. In ASCII text a start
    // of 5 and an end of 2 give a length of -3, which puts the caret at 2.
    start = hostPosition(text, std::clamp(start, 0, length));
    end = hostPosition(text, std::clamp(end, 0, length));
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
    if (!editor->hasSelectedText()) {
        const int caret = bytePosition(text, editor->cursorPosition());
        return {caret, caret};
    }
    const int start = editor->selectionStart();
    // The selected text's size is in UTF-16 units, so it is added to start before the conversion
    // to bytes.
    return {bytePosition(text, start), bytePosition(text, start + static_cast<int>(editor->selectedText().size()))};
}

namespace {

ClassicLineEdit* makeEditor(WindowSurface& surface, bool scrollsAutomatically)
{
    auto* editor = new ClassicLineEdit(surface.widget());
    editor->setScrollsAutomatically(scrollsAutomatically);
    // setText does not emit textEdited, so HostEdit::setText queues no EN_CHANGE.
    QObject::connect(editor, &QLineEdit::textEdited, editor, [editor] { QueueControlNotification(editor, EN_CHANGE); });
    return editor;
}

} // namespace

HostEdit::HostEdit(WindowSurface& surface, bool scrollsAutomatically)
    : HostControl(makeEditor(surface, scrollsAutomatically))
{
}

std::string HostEdit::text() const { return TextOf(static_cast<const QLineEdit*>(widget())); }

void HostEdit::setText(std::string_view text) { SetTextOf(static_cast<QLineEdit*>(widget()), text); }

void HostEdit::setTypingLimit(int limit, LimitUnit unit)
{
    // This calls the editor directly, not through a helper that accepts null, hence the check.
    if (auto* editor = static_cast<ClassicLineEdit*>(widget()))
        editor->setTypingLimit(limit, unit);
}

void HostEdit::setSelection(int start, int end) { SelectIn(static_cast<QLineEdit*>(widget()), start, end); }

void HostEdit::clearSelection() { DeselectIn(static_cast<QLineEdit*>(widget())); }

std::pair<int, int> HostEdit::selection() const { return SelectionOf(static_cast<const QLineEdit*>(widget())); }

} // namespace platform::host
