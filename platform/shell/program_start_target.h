#pragma once
// The real program start behind the seam: finding what was named, and choosing the program that
// runs it — the file itself, the program WIN.INI associates with a document, or the desktop's
// default opener.

#include "platform/shell/program_start.h"

namespace platform {

// Finds what the start names as a shell would (see FindProgramOrDocument: a bare name from PATH,
// else a document in the start's directory; a path from the start's directory). An executable
// file runs with the start's arguments; any other file is a document and is the one argument of
// the program that opens it.
StartResult StartProgramOrDocument(const ProgramStart& start);

} // namespace platform
