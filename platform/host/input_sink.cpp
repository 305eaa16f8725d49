/*
 * Holds one process-wide pointer to the sink, which it does not own, and moves each reported event
 * on to it; a later registration replaces the earlier one.
 */
#include "platform/host/input_sink.h"

#include <utility>

namespace platform::host {
namespace {

InputSink* registeredSink = nullptr;

} // namespace

void SetInputSink(InputSink* sink) { registeredSink = sink; }

void ReportInput(InputEvent event)
{
    if (registeredSink)
        registeredSink->receiveInput(std::move(event));
}

} // namespace platform::host
