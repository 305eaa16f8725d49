#include "platform/kernel/profile_text_arena.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t standardBlockSize = 64 * 1024;

} // namespace

std::string_view ProfileTextArena::join(std::initializer_list<std::string_view> pieces)
{
    std::size_t length = 0;
    for (const auto piece : pieces)
        length += piece.size();
    while (current_ < blocks_.size() && used_ + length > blocks_[current_].size) {
        ++current_;
        used_ = 0;
    }
    if (current_ == blocks_.size()) {
        const auto size = std::max(standardBlockSize, length);
        blocks_.push_back({std::make_unique_for_overwrite<char[]>(size), size});
    }
    char* const start = blocks_[current_].bytes.get() + used_;
    char* out = start;
    for (const auto piece : pieces) {
        if (!piece.empty())
            std::memcpy(out, piece.data(), piece.size());
        out += piece.size();
    }
    used_ += length;
    return {start, length};
}

void ProfileTextArena::keep(std::vector<char> text) { kept_.push_back(std::move(text)); }

void ProfileTextArena::clear()
{
    kept_.clear();
    current_ = 0;
    used_ = 0;
}

} // namespace platform
