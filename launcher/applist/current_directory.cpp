/*
 * Turns a failed getcwd, which leaves the buffer's contents undefined, into an empty text.
 */
#include "launcher/applist/current_directory.h"

#include <unistd.h>

#include "launcher/applist/fixed_text.h"

void CurrentDirectory(LPSTR directory)
{
    if (!::getcwd(directory, PathBufferSize))
        directory[0] = '\0';
}
