#pragma once
// The toolkit widgets of button controls, drawn the classic way. A push button: a black border
// with cut corners (doubled on the default button), a grey face with a white upper-left and grey
// lower-right bevel, and a dotted focus rectangle round the text. A check box: a white square
// with a black frame, crossed when checked, and a dotted focus rectangle round the text.

#include <QCheckBox>
#include <QPushButton>

namespace platform::host {

class ClassicPushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class ClassicCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};

} // namespace platform::host
