/*
 * Declares a factory for each screen and the lookup by number. A factory returns its description
 * by value, and a new one also needs an entry in the table behind screen and a matching
 * kScreenCount.
 */
#pragma once

#include "description/screen.h"

namespace screens {

description::Screen form1();
description::Screen form2();
description::Screen form3();
description::Screen form4();
description::Screen form5();
description::Screen form6();
description::Screen form7();
description::Screen form8();
description::Screen form9();
description::Screen form10();
description::Screen form11();
description::Screen form12();
description::Screen form13();
description::Screen form14();
description::Screen form15();

// The screen with the given number, 1 to 15.
description::Screen screen(int number);

}  // namespace screens
