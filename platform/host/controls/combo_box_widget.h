#pragma once
// The toolkit widget of combo boxes, a drop-down combo box drawn the classic way: an edit
// field with a black frame and, a little apart from it, a button with a down arrow over a bar.
// Not editable, it draws its entry itself.

#include <QComboBox>

namespace platform::host {

class ClassicComboBox : public QComboBox {
public:
    explicit ClassicComboBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawSelectedEntry(QPainter& painter, const QRect& field, const QColor& ink);
};

} // namespace platform::host
