#pragma once
// An icon choice: a file and the index of one icon in it.

#include <cstdint>

struct IconSpec {
    IconSpec();

    std::int16_t Index;
    char File[128];
};
