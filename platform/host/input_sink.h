#pragma once
// Where the host reports raw input: the platform's message queue receives it and turns it into
// window messages when it is taken out. The host never reaches up into the queue itself.

#include "platform/host/input_event.h"

namespace platform::host {

class InputSink {
public:
    virtual void receiveInput(InputEvent event) = 0;

protected:
    ~InputSink() = default;
};

// The queue registers itself once, before any host event can be handled.
void SetInputSink(InputSink* sink);

// Hands one raw input to the registered sink; input that arrives with none is dropped.
void ReportInput(InputEvent event);

} // namespace platform::host
