/*
 * Draws list rows through an item delegate and replaces part of the keyboard handling. The
 * delegate takes an entry's text, glyph and indent from the item's roles and its selection from
 * the view's option, but asks the list itself for focus, current row and enabled state. Key
 * presses change the current row, and the view repaints from that.
 */
#include "platform/host/controls/classic_list_box.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/host/controls/classic_drawing.h"
#include "platform/host/look.h"

namespace platform::host {
namespace {

constexpr int GlyphWidth = 16;
constexpr int GlyphHeight = 12;
constexpr int IndentStep = 8;
constexpr int TextMargin = 2;

// The folder glyphs, a character a pixel: 'k' black, 'y' yellow, 'w' white.
constexpr const char* closedFolder[GlyphHeight] = {
    "  kkkk          ",
    " kyyyyk         ",
    "kkkkkkkkkkkkkk  ",
    "kwyyyyyyyyyyyk  ",
    "kwyyyyyyyyyyyk  ",
    "kwyyyyyyyyyyyk  ",
    "kwyyyyyyyyyyyk  ",
    "kwyyyyyyyyyyyk  ",
    "kwyyyyyyyyyyyk  ",
    "kwyyyyyyyyyyyk  ",
    "kkkkkkkkkkkkkk  ",
    "                ",
};
// Same cell size as the closed folder, so an entry's text stays in place when its glyph changes.
constexpr const char* openFolder[GlyphHeight] = {
    "  kkkk          ",
    " kyyyyk         ",
    "kkkkkkkkkkkkk   ",
    "kwyyyyyyyyyyk   ",
    "kwyykkkkkkkkkkkk",
    "kwykwyyyyyyyyyk ",
    "kwkwyyyyyyyyyk  ",
    "kkwyyyyyyyyyyk  ",
    "kkyyyyyyyyyyk   ",
    "kwyyyyyyyyyyk   ",
    "kkkkkkkkkkkkk   ",
    "                ",
};

QColor glyphColour(char pixel)
{
    switch (pixel) {
    case 'k': return ClassicColour(colours::Black);
    case 'y': return QColor(0xFF, 0xFF, 0x00);
    case 'w': return ClassicColour(colours::White);
    // A space gives an invalid colour, which drawGlyph skips, so the row's background shows
    // through.
    default: return {};
    }
}

// rows must hold GlyphHeight strings of at least GlyphWidth characters, as nothing here checks
// their length.
void drawGlyph(QPainter& painter, int left, int top, const char* const* rows)
{
    for (int y = 0; y < GlyphHeight; ++y)
        for (int x = 0; x < GlyphWidth; ++x)
            if (const QColor colour = glyphColour(rows[y][x]); colour.isValid())
                painter.fillRect(QRect(left + x, top + y, 1, 1), colour);
}

class ClassicItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool glyph = index.data(GlyphRole).toInt() != static_cast<int>(ListGlyph::None);
        // A glyph needs 12 pixels plus one above and one below, so its row is at least 14 high
        // even in a small font.
        return QSize(option.rect.width(), std::max(option.fontMetrics.height(), glyph ? GlyphHeight + 2 : 0));
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The cast holds only if the delegate's parent is the list, as the ClassicListBox
        // constructor makes it.
        const auto* list = static_cast<const QListWidget*>(parent());
        const QRect row = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(row, ClassicColour(selected ? colours::ActiveCaption : colours::White));
        // In a row starting at x 0, an entry of indent 2 has its glyph at x 18 and its text at 36;
        // without a glyph the text starts at 18.
        int left = row.left() + TextMargin + IndentStep * index.data(IndentRole).toInt();
        const auto glyph = static_cast<ListGlyph>(index.data(GlyphRole).toInt());
        if (glyph != ListGlyph::None) {
            drawGlyph(*painter, left, row.top() + (row.height() - GlyphHeight) / 2,
                glyph == ListGlyph::OpenFolder ? openFolder : closedFolder);
            left += GlyphWidth + TextMargin;
        }
        QColor ink = ClassicColour(selected ? colours::White : colours::Black);
        // Comes after the choice by selection, so a disabled list shows grey text on its
        // highlighted row too.
        if (!list->isEnabled())
            ink = ClassicColour(colours::Grey);
        painter->setPen(ink);
        painter->setFont(option.font);
        const QRect text(left, row.top(), row.right() - left, row.height());
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data().toString());
        // The current row need not be selected, so the mark takes its colour from the background
        // it lies on: white on the highlight, black on white.
        if (list->hasFocus() && index.row() == list->currentRow()) {
            painter->setPen(ClassicColour(selected ? colours::White : colours::Black));
            DrawDottedFrame(*painter, row.adjusted(0, 0, -1, -1));
        }
    }
};

} // namespace

ClassicListBox::ClassicListBox(QWidget* parent) : QListWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The view measures one entry and reuses its size for the others, instead of calling sizeHint
    // for each.
    setUniformItemSizes(true);
    // A view does not own its delegate; the parent passed here is what deletes it.
    setItemDelegate(new ClassicItemDelegate(this));
    QPalette colours = palette();
    // The delegate paints only rows, so the space below the last one gets its white from the
    // palette.
    colours.setColor(QPalette::Base, ClassicColour(colours::White));
    setPalette(colours);
}

// Type-ahead as the classic list has it: each character moves to the next entry that begins
// with it. The toolkit's own search would gather the characters typed in quick succession.
void ClassicListBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // With Ctrl held, or for text of more than one UTF-16 unit, the key goes on to the toolkit.
    if (typed.size() == 1 && typed.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier)) {
        const int rows = count();
        // The search starts after the current row and wraps, trying that row last: with 5 rows and
        // row 3 current it goes 4, 0, 1, 2, 3. With no current row, -1 + 1 starts it at 0. An
        // empty list never enters the loop, so the remainder is never taken by zero.
        for (int k = 1; k <= rows; ++k) {
            const int row = (currentRow() + k) % rows;
            if (item(row)->text().startsWith(typed, Qt::CaseInsensitive)) {
                setCurrentRow(row);
                break;
            }
        }
        // Accepted even without a match, so the toolkit's search never sees the character.
        event->accept();
        return;
    }
    // With nothing selected, the first Up or Down selects the entry the focus mark is on.
    const bool upOrDown = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (upOrDown && selectedItems().isEmpty() && count() > 0) {
        // currentRow() is -1 when there is none, which selects row 0. The next press finds a
        // selection and moves as usual.
        setCurrentRow(std::max(currentRow(), 0), QItemSelectionModel::ClearAndSelect);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace platform::host
