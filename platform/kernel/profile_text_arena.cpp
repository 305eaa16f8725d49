/*
 * Hands out text space by advancing used_ through the block at current_; join measures its pieces
 * first, so one allocate call holds them all. Blocks after current_ are empty ones kept by clear.
 * Growing blocks_ moves the owning pointers, not the bytes, so views hold.
 */
#include "platform/kernel/profile_text_arena.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t standardBlockSize = std::size_t{64} * 1024;

} // namespace

std::string_view ProfileTextArena::join(std::initializer_list<std::string_view> pieces)
{
    std::size_t length = 0;
    for (const auto piece : pieces)
        length += piece.size();
    char* const start = allocate(length);
    char* out = start;
    for (const auto piece : pieces) {
        if (!piece.empty())
            std::memcpy(out, piece.data(), piece.size());
        out += piece.size();
    }
    return {start, length};
}

char* ProfileTextArena::allocate(std::size_t length)
{
    // The tail of a block left behind stays unused until clear: with 65,000 of 65,536 bytes used,
    // a request for 600 moves on.
    while (current_ < blocks_.size() && used_ + length > blocks_[current_].size) {
        ++current_;
        used_ = 0;
    }
    if (current_ == blocks_.size()) {
        const auto size = std::max(standardBlockSize, length);
        blocks_.push_back({std::make_unique_for_overwrite<char[]>(size), size});
    }
    char* const start = blocks_[current_].bytes.get() + used_;
    used_ += length;
    return start;
}

void ProfileTextArena::adopt(ProfileTextArena other)
{
    for (auto* blocks : {&other.blocks_, &other.adopted_})
        std::move(blocks->begin(), blocks->end(), std::back_inserter(adopted_));
}

void ProfileTextArena::clear()
{
    adopted_.clear();
    current_ = 0;
    used_ = 0;
}

} // namespace platform
