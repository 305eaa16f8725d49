// Parameter splitting over any text: what it splits, quoted again argument by argument, splits
// back into the same arguments.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/shell/parameter_splitting.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

std::string SingleQuoted(const std::string& argument)
{
    std::string quoted = "'";
    for (const char c : argument) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto arguments = platform::SplitParameters(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string requoted;
    for (const auto& argument : arguments)
        requoted += SingleQuoted(argument) + " ";
    const auto again = platform::SplitParameters(requoted);
    fuzz::Require(again == arguments, "requoted arguments split back into themselves");
    return 0;
}
