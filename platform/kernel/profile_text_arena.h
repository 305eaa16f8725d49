#pragma once
// Storage for the text of changed profile lines: pieces are joined into large blocks that never
// move, so views of them stay valid until the arena is cleared.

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
    void clear();

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t blockSize_ = 0;
    std::size_t used_ = 0;
};

} // namespace platform
