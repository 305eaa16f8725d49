/*
 * Keeps the seam through which programs are started, set at first use to StartProgramOrDocument,
 * and words the reason of a failed call.
 */
#include "platform/shell/program_start.h"

#include <cstring>

#include "platform/shell/program_start_target.h"

namespace platform {

std::string FailureReason(std::string_view subject, int error)
{
    return std::string(subject) + ": " + std::strerror(error);
}

Seam<StartResult(const ProgramStart&)>& programStartSeam()
{
    static Seam<StartResult(const ProgramStart&)> seam(StartProgramOrDocument);
    return seam;
}

} // namespace platform
