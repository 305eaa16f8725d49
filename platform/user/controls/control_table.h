#pragma once
// The per-window state of one control class, kept from WM_CREATE to WM_NCDESTROY.

#include <map>
#include <memory>

#include "platform/base/types.h"

namespace platform {

template <class State> class ControlTable {
public:
    State* find(HWND window) const
    {
        const auto found = states_.find(window);
        return found == states_.end() ? nullptr : found->second.get();
    }

    State& add(HWND window, std::unique_ptr<State> state) { return *(states_[window] = std::move(state)); }

    void remove(HWND window) { states_.erase(window); }

private:
    std::map<HWND, std::unique_ptr<State>> states_;
};

} // namespace platform
