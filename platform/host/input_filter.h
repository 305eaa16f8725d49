#pragma once
// Catches the toolkit's input to window surfaces and queues it as raw platform input, so that
// input reaches program code only through the message loop, in arrival order.

class QApplication;

namespace platform::host {

void InstallInputFilter(QApplication& application);

} // namespace platform::host
