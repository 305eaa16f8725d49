#include "platform/kernel/profile_text_arena.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr std::size_t standardBlockSize = 64 * 1024;

} // namespace

std::string_view ProfileTextArena::join(std::initializer_list<std::string_view> pieces)
{
    std::size_t length = 0;
    for (const auto piece : pieces)
        length += piece.size();
    if (blocks_.empty() || used_ + length > blockSize_) {
        blockSize_ = std::max(standardBlockSize, length);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize_));
        used_ = 0;
    }
    char* const start = blocks_.back().get() + used_;
    char* out = start;
    for (const auto piece : pieces) {
        if (!piece.empty())
            std::memcpy(out, piece.data(), piece.size());
        out += piece.size();
    }
    used_ += length;
    return { start, length };
}

void ProfileTextArena::clear()
{
    blocks_.clear();
    blockSize_ = 0;
    used_ = 0;
}

} // namespace platform
