#pragma once
// The two yardsticks the settings benchmarks measure against, in the same run: one parse of
// the file by libinih (for a load) and one synced write of the same bytes (for a save).

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include <benchmark/benchmark.h>
#include <ini.h>

namespace yardstick {

// One libinih parse of the file, counting its pairs so that nothing is optimised away.
inline void ParseWithInih(const std::string& path)
{
    long pairs = 0;
    ini_parse(
        path.c_str(),
        [](void* user, const char*, const char*, const char*) {
            ++*static_cast<long*>(user);
            return 1;
        },
        &pairs);
    benchmark::DoNotOptimize(pairs);
}

// Writes text to path and syncs it, as a save that must reach the disk does at the least.
inline void WriteSynced(const std::string& path, const std::string& text)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    benchmark::DoNotOptimize(::write(descriptor, text.data(), text.size()));
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace yardstick
