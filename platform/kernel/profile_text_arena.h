#pragma once
// Storage for the text of changed profile lines: pieces are joined into large blocks that never
// move, so views of them stay valid until the arena is cleared. Clearing keeps the blocks for
// the next burst of changes; blocks adopted from another arena are let go.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class ProfileTextArena {
public:
    // Stores the pieces one after the other and returns a view of the joined text.
    std::string_view join(std::initializer_list<std::string_view> pieces);
    // Room for length bytes of text, to be filled by the caller; it never moves.
    char* allocate(std::size_t length);
    // Takes over the blocks of another arena until this one is cleared, so views of them stay valid.
    void adopt(ProfileTextArena other);
    void clear();

private:
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
    };

    std::vector<Block> blocks_;
    std::vector<Block> adopted_;
    std::size_t current_ = 0; // the block being filled
    std::size_t used_ = 0;    // bytes of it in use
};

} // namespace platform
