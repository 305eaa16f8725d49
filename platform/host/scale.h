#pragma once
// The toolkit's scale factor, for the platform's lengths in device pixels.

namespace platform::host {

// Device pixels per logical pixel: the toolkit's scale factor (1 when it does not scale).
double DeviceScale();

// A length in device pixels for one given at scale 1, rounded to whole pixels.
int ScaledLength(int length);

} // namespace platform::host
