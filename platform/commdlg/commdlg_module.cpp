/*
 * Registers the dialogs' embedded resources once, through a function-local static, and returns
 * that same handle afterwards.
 */
#include "platform/commdlg/commdlg_module.h"

namespace platform {

HINSTANCE CommonDialogModule()
{
    static const HINSTANCE module = RegisterModule(ModuleDescription{"commdlg", CommonDialogResources()});
    return module;
}

} // namespace platform
