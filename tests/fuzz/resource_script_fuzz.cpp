// The resource-script parser over any text: it gives the resources or an error, whatever the
// text. A NUL byte splits the input into the script and the file its #include and ICON
// statements find under any name, so includes are taken too.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/resources/resource_script_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto split = input.find('\0');
    const auto script = input.substr(0, split);
    const std::optional<std::string_view> other
        = split == std::string_view::npos ? std::nullopt : std::optional(input.substr(split + 1));
    platform::ParseResourceScript("fuzz.rc", script, [other](std::string_view) { return other; });
    return 0;
}
