#pragma once
// An icon choice: a file and the index of one icon in it.

#include <cstdint>

#include "launcher/applist/fixed_text.h"

struct IconSpec {
    IconSpec() : Index(-1), File{} {}

    std::int16_t Index;
    char File[PathBufferSize];
};
