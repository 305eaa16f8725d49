// Prints the cursor the X server shows at the pointer: its name ("-" when it has none, as with
// cursors a program draws itself) and a checksum of its image, on one line.
#include <cstdio>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    XFixesCursorImage* cursor = XFixesGetCursorImage(display);
    if (!cursor)
        return 1;
    unsigned long checksum = 0;
    for (int index = 0; index < cursor->width * cursor->height; ++index)
        checksum = checksum * 31 + cursor->pixels[index];
    std::printf("%s %lx\n", cursor->name && *cursor->name ? cursor->name : "-", checksum);
    XFree(cursor);
    XCloseDisplay(display);
    return 0;
}
