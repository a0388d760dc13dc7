// Built only by the layers_hold test, which expects it to fail: the widgets layer cannot see the
// shell above it, so this include names a file its include root does not hold.
#include "shell/registry.h"
#include "widgets/builder.h"
