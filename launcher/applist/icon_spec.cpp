/*
 * Starts with index -1, which is no icon's position, and File zeroed throughout.
 */
#include "launcher/applist/icon_spec.h"

IconSpec::IconSpec() : Index(-1), File{} {}
