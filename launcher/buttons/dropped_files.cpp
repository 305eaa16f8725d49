/*
 * Turns a drop handle into a vector of paths and releases the handle.
 */
#include "launcher/buttons/dropped_files.h"

#include "platform/shell/drag_drop.h"

namespace {

constexpr UINT FileCountIndex = 0xFFFFFFFF;

} // namespace

std::vector<std::string> TakeDroppedFiles(HDROP drop)
{
    std::vector<std::string> files(DragQueryFile(drop, FileCountIndex, nullptr, 0));
    for (UINT index = 0; index < files.size(); ++index) {
        std::string& path = files[index];
        // This call returns the length without the terminator; the next one writes its null over
        // the string's own.
        path.resize(DragQueryFile(drop, index, nullptr, 0));
        DragQueryFile(drop, index, path.data(), static_cast<UINT>(path.size() + 1));
    }
    DragFinish(drop);
    return files;
}
