#pragma once
// A push button drawn the classic way: a black border with cut corners (doubled on the
// default button), a grey face with a white upper-left and grey lower-right bevel, and a
// dotted focus rectangle round the text.

#include <QPushButton>

namespace platform::host {

class ClassicPushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform::host
