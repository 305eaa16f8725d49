// The icon reader over any bytes, as ExtractIcon reads an .ico file or a PE or NE module: every
// icon it counts comes out at 32 x 32 and shows something.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/iconformat/icon_container.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // PNG images inside icons decode through the toolkit, which needs no display for it.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto icons = platform::ReadIconContainer(platform::MemoryIconBytes(std::as_bytes(std::span(data, size))));
    fuzz::Require(icons.size() <= platform::largestIconCount, "at most largestIconCount icons");
    for (const auto& icon : icons) {
        fuzz::Require(icon.width == platform::extractedIconSide && icon.height == platform::extractedIconSide,
            "every icon is 32 x 32");
        fuzz::Require(icon.pixels.size() == static_cast<std::size_t>(icon.width) * icon.height, "every pixel is there");
        fuzz::Require(!platform::IsBlankImage(icon), "no icon is blank");
    }
    return 0;
}
