#include "platform/host/controls/classic_line_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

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

bool ClassicLineEdit::accepts(const QString& typed) const
{
    QString result = text();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    result.replace(start, selectedText().size(), typed);
    const qsizetype length = lengthIn(unit_, result);
    if (length > limit_ && length > lengthIn(unit_, text()))
        return false;
    const QMargins margins = textMargins();
    const int room = contentsRect().width() - margins.left() - margins.right() - 2;
    return scrolls_ || fontMetrics().horizontalAdvance(result) <= room;
}

QString ClassicLineEdit::whatFits(QString typed) const
{
    while (!typed.isEmpty() && !accepts(typed))
        chopCharacter(typed);
    return typed;
}

void ClassicLineEdit::pasteWhatFits()
{
    const QString pasted = whatFits(QGuiApplication::clipboard()->text().section(QLatin1Char('\n'), 0, 0));
    if (!pasted.isEmpty())
        insert(pasted);
}

void ClassicLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteWhatFits();
        return;
    }
    const QString typed = event->text();
    if (typesCharacters(typed) && !accepts(typed))
        return;
    QLineEdit::keyPressEvent(event);
}

void ClassicLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // What an input method commits is typed text too, and the limit holds for it.
    if (!event->commitString().isEmpty() && !accepts(event->commitString())) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(whatFits(event->commitString()), event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&cut);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

} // namespace platform::host
