#pragma once
// The launcher's embedded resources: its resource script and the icon files it names.
// Defined by the build (embed_resources in launcher/CMakeLists.txt).

#include <span>

#include "platform/kernel/module.h"

std::span<const platform::EmbeddedFile> KelvaneResources();
