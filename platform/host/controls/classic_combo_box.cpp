/*
 * Splits a combo box into a field and an arrow button, and uses the same two rectangles for
 * painting and for the toolkit's layout, so the editor and the arrow's hit area sit where they are
 * drawn. The style proxy hands that geometry to QComboBox. The paint handler draws frame, button
 * and arrow, and the current entry only when the box is not editable, since an editable one has a
 * child editor for its text.
 */
#include "platform/host/controls/classic_combo_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComboBox>

#include "platform/host/controls/classic_drawing.h"
#include "platform/host/look.h"

namespace platform::host {
namespace {

constexpr int ButtonWidth = 17;
constexpr int Gap = 2;

QRect buttonRect(const QRect& whole)
{
    // QRect::right() is the last pixel inside, hence the + 1 below: in a box 100 wide the button
    // covers x 83 to 99. Under 34 pixels the button shrinks to half the width.
    const int width = std::min(ButtonWidth, whole.width() / 2);
    return QRect(whole.right() - width + 1, whole.top(), width, whole.height());
}

QRect fieldRect(const QRect& whole)
{
    // With the button at x 83 the field is 81 wide, x 0 to 80, which leaves columns 81 and 82
    // blank.
    return QRect(whole.left(), whole.top(), buttonRect(whole).left() - Gap - whole.left(), whole.height());
}

// Places the edit field inside its frame and the arrow button beside it.
class ClassicComboStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
        const QWidget* widget) const override
    {
        if (control != CC_ComboBox)
            return QProxyStyle::subControlRect(control, option, part, widget);
        switch (part) {
        case SC_ComboBoxArrow: return buttonRect(option->rect);
        // One pixel in on each side keeps the editor from covering the frame that paintEvent
        // draws.
        case SC_ComboBoxEditField: return fieldRect(option->rect).adjusted(1, 1, -1, -1);
        default: return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }
};

// One style for every classic combo box, living as long as the application.
QStyle* classicComboStyle()
{
    // QWidget::setStyle takes no ownership, so the application is made the owner. It must exist
    // before the first combo box does.
    static QStyle* style = [] {
        auto* made = new ClassicComboStyle(QStringLiteral("Windows"));
        made->setParent(QApplication::instance());
        return made;
    }();
    return style;
}

void drawArrow(QPainter& painter, const QRect& button, const QColor& ink)
{
    const int centre = button.left() + button.width() / 2;
    // Rows of 7, 5, 3 and 1 pixels, two blank rows and the bar make 7 rows in all, so the drawing
    // starts 3 above the middle.
    const int top = button.top() + button.height() / 2 - 3;
    for (int row = 0; row < 4; ++row)
        painter.fillRect(QRect(centre - 3 + row, top + row, 7 - 2 * row, 1), ink);
    painter.fillRect(QRect(centre - 3, top + 6, 7, 1), ink);
}

} // namespace

ClassicComboBox::ClassicComboBox(QWidget* parent) : QComboBox(parent) { setStyle(classicComboStyle()); }

void ClassicComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor black = ClassicColour(colours::Black);
    const QColor ink = isEnabled() ? black : ClassicColour(colours::Grey);
    painter.fillRect(rect(), ClassicColour(colours::White));
    DrawFrame(painter, fieldRect(rect()), ink);

    const QRect button = buttonRect(rect());
    DrawFrame(painter, button, black);
    const QRect face = button.adjusted(1, 1, -1, -1);
    painter.fillRect(face, ClassicColour(colours::LightGrey));
    const bool dropped = view()->isVisible();
    if (dropped)
        DrawBevel(painter, face, 1, ClassicColour(colours::Grey), ClassicColour(colours::LightGrey));
    else
        DrawBevel(painter, face, 2, ClassicColour(colours::White), ClassicColour(colours::Grey));
    // The arrow moves with the pressed look, one pixel right and down.
    drawArrow(painter, dropped ? face.translated(1, 1) : face, ink);
    if (!isEditable())
        drawSelectedEntry(painter, fieldRect(rect()).adjusted(2, 2, -2, -2), ink);
}

// A drop-down list shows its entry in its field, in the highlight colour while it has the focus.
void ClassicComboBox::drawSelectedEntry(QPainter& painter, const QRect& field, const QColor& ink)
{
    const bool focused = hasFocus() && !view()->isVisible();
    if (focused) {
        painter.fillRect(field, ClassicColour(colours::ActiveCaption));
        // White serves twice: DrawDottedFrame uses the current pen, and so does the text below.
        painter.setPen(ClassicColour(colours::White));
        DrawDottedFrame(painter, field);
    } else {
        painter.setPen(ink);
    }
    painter.setFont(font());
    painter.drawText(field.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, currentText());
}

} // namespace platform::host
