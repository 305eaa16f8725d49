#pragma once
// A seam: one replaceable entry point to an interactive or outside service (message boxes,
// beeps, the open-file dialog, the help viewer, program starts). Real runs call the real
// thing; a test installs a replacement that answers and records, for the lifetime of a guard.

#include <functional>
#include <utility>

namespace platform {

template <class Signature> class Seam;

template <class Result, class... Args> class Seam<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    explicit Seam(Function real) : real_(std::move(real)) {}

    Result operator()(Args... args) const
    {
        return replacement_ ? replacement_(std::forward<Args>(args)...) : real_(std::forward<Args>(args)...);
    }

    // Restores the previous behaviour when it goes out of scope.
    class Override {
    public:
        Override(Seam& seam, Function replacement) : seam_(seam), previous_(std::move(seam.replacement_))
        {
            seam_.replacement_ = std::move(replacement);
        }
        ~Override() { seam_.replacement_ = std::move(previous_); }
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Seam& seam_;
        Function previous_;
    };

    [[nodiscard]] Override replace(Function replacement) { return Override(*this, std::move(replacement)); }

private:
    Function real_;
    Function replacement_;
};

} // namespace platform
