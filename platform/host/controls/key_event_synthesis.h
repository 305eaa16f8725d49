#pragma once
// Toolkit key events for the key messages a control is sent.

#include <QKeyEvent>

#include "platform/host/controls/host_control.h"

namespace platform::host {

QKeyEvent KeyEventFor(const KeyStroke& key);

} // namespace platform::host
