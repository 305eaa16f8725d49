#pragma once
// The open-file dialog behind GetOpenFileName: the template FILEOPENORD of the common dialogs'
// module, run modally (its owner disabled) until the user chooses a file or cancels.

#include "platform/commdlg/open_file_name.h"

namespace platform {

// The chosen file and the Read Only box's state; an empty path for Cancel.
OpenFileAnswer RunOpenFileDialog(const OpenFileRequest& request);

} // namespace platform
