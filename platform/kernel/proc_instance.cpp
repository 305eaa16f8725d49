/*
 * Hands the dialog procedure back unchanged; the instance plays no part.
 */
#include "platform/kernel/proc_instance.h"

DLGPROC MakeProcInstance(DLGPROC procedure, HINSTANCE) { return procedure; }
