#include "platform/shell/program_start.h"

#include "platform/shell/program_start_target.h"

namespace platform {

Seam<UINT(const ProgramStart&)>& programStartSeam()
{
    static Seam<UINT(const ProgramStart&)> seam(StartProgramOrDocument);
    return seam;
}

} // namespace platform
