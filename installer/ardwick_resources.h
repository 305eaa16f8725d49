#pragma once
// The installer's embedded resources: its resource script.
// Defined by the build (embed_resources in installer/CMakeLists.txt).

#include <span>

#include "platform/kernel/module.h"

std::span<const platform::EmbeddedFile> ArdwickResources();
