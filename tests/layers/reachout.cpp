// Built only by the layers_hold_relative test, which expects the include check to refuse it: the
// test copies it into a widgets folder beside a link to the shell, so the compiler would find
// this header by its relative path, past the include root of the widgets layer.
#include "../shell/notice.h"
