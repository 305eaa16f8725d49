#pragma once
// The X requests this program has sent, for counting what an operation costs on the X server
// (a benchmark's measure).

#include <cstdint>
#include <optional>

namespace platform::host {

// The number of requests sent on the program's X connection so far (modulo 2^32), or nothing
// when the program does not run on X. Asking sends one request itself.
std::optional<std::uint32_t> XRequestsSent();

} // namespace platform::host
