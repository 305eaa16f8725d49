/*
 * Finds a module's dialog templates and icons by name in the scripts embedded in it. Both public
 * lookups go through ModuleScript, which parses the module's scripts on the first request and
 * hands out the kept result from then on. An icon takes one step more: the script yields only a
 * file name, which is looked up among the embedded files and then decoded.
 */
#include "platform/resources/module_resources.h"

#include <cstddef>
#include <iostream>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/text.h"
#include "platform/iconformat/icon_container.h"
#include "platform/kernel/module.h"
#include "platform/resources/resource_key.h"
#include "platform/resources/resource_script_parser.h"

namespace platform {
namespace {

std::string_view Contents(const EmbeddedFile& file) { return {reinterpret_cast<const char*>(file.data), file.size}; }

const EmbeddedFile* FindEmbeddedFile(std::span<const EmbeddedFile> files, std::string_view name)
{
    for (const auto& file : files) {
        if (EqualsIgnoringCase(file.name, name))
            return &file;
    }
    return nullptr;
}

bool IsResourceScript(std::string_view fileName)
{
    // The length test keeps substr from starting before the text, and a file named just ".rc" does
    // not count. For "app.rc" the last three of six characters are compared.
    return fileName.size() > 3 && EqualsIgnoringCase(fileName.substr(fileName.size() - 3), ".rc");
}

// Every resource script of the module, parsed; a script with an error is reported and left out.
ResourceScript ParseModuleScripts(std::span<const EmbeddedFile> files)
{
    const ScriptFileLookup findFile = [files](std::string_view name) -> std::optional<std::string_view> {
        const auto* file = FindEmbeddedFile(files, name);
        return file ? std::optional(Contents(*file)) : std::nullopt;
    };
    ResourceScript merged;
    for (const auto& file : files) {
        if (!IsResourceScript(file.name))
            continue;
        auto result = ParseResourceScript(file.name, Contents(file), findFile);
        if (const auto* error = std::get_if<ScriptError>(&result)) {
            std::cerr << error->file << ":" << error->line << ": error: " << error->message << "\n";
            continue;
        }
        auto& script = std::get<ResourceScript>(result);
        // merge takes over only the keys not yet present, so when two scripts define the same
        // name, the file earlier in the list wins.
        merged.dialogs.merge(script.dialogs);
        merged.iconFiles.merge(script.iconFiles);
    }
    return merged;
}

// The parsed scripts of each module that has been asked for a resource.
const ResourceScript* ModuleScript(HINSTANCE instance)
{
    static std::map<HINSTANCE, ResourceScript> parsed;
    const auto* module = FindModule(instance);
    if (!module)
        return nullptr;
    auto found = parsed.find(instance);
    if (found == parsed.end())
        found = parsed.emplace(instance, ParseModuleScripts(module->resources)).first;
    // Map nodes stay in place when other modules are added, and no entry is erased, so pointers
    // into the script stay good.
    return &found->second;
}

} // namespace

const DialogTemplate* FindDialogTemplate(HINSTANCE instance, LPCSTR name)
{
    const auto* script = ModuleScript(instance);
    if (!script)
        return nullptr;
    const auto found = script->dialogs.find(ResourceKey(name));
    return found == script->dialogs.end() ? nullptr : &found->second;
}

std::optional<Image> LoadIconResourceImage(HINSTANCE instance, LPCSTR name)
{
    const auto* script = ModuleScript(instance);
    if (!script)
        return std::nullopt;
    const auto found = script->iconFiles.find(ResourceKey(name));
    if (found == script->iconFiles.end())
        return std::nullopt;
    // Both results are used unchecked: ModuleScript has just found the module, and the parser
    // accepts an ICON only if this same search finds its file.
    const auto* file = FindEmbeddedFile(FindModule(instance)->resources, found->second);
    const auto bytes = std::as_bytes(std::span(file->data, file->size));
    auto icons = ReadIconContainer(MemoryIconBytes(bytes));
    if (icons.empty())
        return std::nullopt;
    return std::move(icons.front());
}

} // namespace platform
