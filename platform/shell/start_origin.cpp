/*
 * Keeps the living origins as a stack linked through outer_, so they must be destroyed in reverse
 * order of their making.
 */
#include "platform/shell/start_origin.h"

#include <utility>

namespace platform {
namespace {

const StartOrigin* innermost = nullptr;

} // namespace

StartOrigin::StartOrigin(HWND window, std::string title)
    : window_(window), title_(std::move(title)), outer_(std::exchange(innermost, this))
{
}

StartOrigin::~StartOrigin() { innermost = outer_; }

const StartOrigin* StartOrigin::current() { return innermost; }

} // namespace platform
