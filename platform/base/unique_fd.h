/*
 * Ownership passes by move only: the source is left at -1, the empty value, so that a move does
 * not leave two owners closing one descriptor. get() lends the number without giving it up.
 */
#pragma once
// An owned POSIX file descriptor, closed when its owner goes.

#include <unistd.h>

#include <utility>

namespace platform {

class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int descriptor) : descriptor_(descriptor) {}
    UniqueFd(UniqueFd&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept
    {
        // Without this check a self-move would close the descriptor and then keep its stale
        // number.
        if (this != &other) {
            closeDescriptor();
            descriptor_ = std::exchange(other.descriptor_, -1);
        }
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { closeDescriptor(); }

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    void closeDescriptor()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }

    int descriptor_ = -1;
};

} // namespace platform
