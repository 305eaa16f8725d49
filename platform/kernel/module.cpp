#include "platform/kernel/module.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/base/text.h"

namespace platform {
namespace {

// Modules live for the whole process; their handles are their positions plus one.
std::vector<std::unique_ptr<ModuleDescription>>& modules()
{
    static std::vector<std::unique_ptr<ModuleDescription>> instance;
    return instance;
}

} // namespace

HINSTANCE RegisterModule(ModuleDescription description)
{
    auto& all = modules();
    const auto existing = std::find_if(all.begin(), all.end(),
        [&](const auto& module) { return module->programPath == description.programPath; });
    if (existing != all.end())
        return reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(existing - all.begin() + 1));
    // Each description has its own allocation, so pointers that FindModule handed out stay valid
    // when the vector grows. The size after the append is the new position plus one: the first
    // module gets handle 1.
    all.push_back(std::make_unique<ModuleDescription>(std::move(description)));
    return reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(all.size()));
}

const ModuleDescription* FindModule(HINSTANCE instance)
{
    const auto index = reinterpret_cast<std::uintptr_t>(instance);
    const auto& all = modules();
    // Zero is the null handle, so it must fail here before index - 1 could wrap around.
    return index >= 1 && index <= all.size() ? all[index - 1].get() : nullptr;
}

} // namespace platform

int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size)
{
    if (size <= 0)
        return 0;
    if (!instance) {
        std::error_code error;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? 0 : platform::CopyToBuffer(program.string(), buffer, size);
    }
    const auto* module = platform::FindModule(instance);
    return module ? platform::CopyToBuffer(module->programPath, buffer, size) : 0;
}

DLGPROC MakeProcInstance(DLGPROC procedure, HINSTANCE) { return procedure; }

UINT SetHandleCount(UINT count) { return count; }
