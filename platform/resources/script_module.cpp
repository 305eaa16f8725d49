/*
 * Reads a script and its neighbouring files from disk and registers them as a module's embedded
 * files. readFile() loads a file, the deques in loaded() keep it, and embedded() makes a
 * descriptor that points into the kept copy, so a file must be in its deque before its descriptor
 * is made.
 */
#include "platform/resources/script_module.h"

#include <deque>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/text.h"
#include "platform/kernel/module.h"

namespace platform {
namespace {

struct LoadedFile {
    std::string name;
    std::vector<unsigned char> data;
};

// Modules live for the whole process, and so do the files they were given.
struct ScriptModules {
    // A deque leaves its elements in place when it grows at the end, and the descriptors depend on
    // that: in a vector, short names stored inside the string object would move.
    std::deque<LoadedFile> files;
    std::deque<std::vector<EmbeddedFile>> moduleFiles;
};

ScriptModules& loaded()
{
    static ScriptModules instance;
    return instance;
}

std::optional<LoadedFile> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    LoadedFile file{path.filename().string(), {}};
    file.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Embedded files end in a NUL, so that text can be read as a C string.
    file.data.push_back(0);
    return file;
}

bool mayBeNamedByScript(const std::filesystem::path& path)
{
    const std::string extension = path.extension().string();
    // .rc is not listed, so a .rc script is not loaded a second time and other scripts beside it
    // add no resources.
    for (const char* wanted : {".ico", ".h", ".rh", ".dlg"})
        if (EqualsIgnoringCase(extension, wanted))
            return true;
    return false;
}

EmbeddedFile embedded(const LoadedFile& file)
{
    return EmbeddedFile{file.name.c_str(), file.data.data(), file.data.size() - 1};
}

} // namespace

HINSTANCE RegisterScriptModule(const std::filesystem::path& script)
{
    auto scriptFile = readFile(script);
    if (!scriptFile)
        return nullptr;
    auto& modules = loaded();
    std::vector<EmbeddedFile> files{embedded(modules.files.emplace_back(std::move(*scriptFile)))};
    std::error_code error;
    // A bare file name has no parent path, so "." is searched. If the directory cannot be opened,
    // the module gets just its script.
    for (const auto& entry :
        std::filesystem::directory_iterator(script.parent_path().empty() ? "." : script.parent_path(), error)) {
        if (!entry.is_regular_file(error) || !mayBeNamedByScript(entry.path()))
            continue;
        if (auto file = readFile(entry.path()))
            files.push_back(embedded(modules.files.emplace_back(std::move(*file))));
    }
    const auto& kept = modules.moduleFiles.emplace_back(std::move(files));
    return RegisterModule(ModuleDescription{std::filesystem::absolute(script).string(), kept});
}

} // namespace platform
