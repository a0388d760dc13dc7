#pragma once

#include "shell/screen.h"

namespace screens {

shell::Screen form1();
shell::Screen form2();
shell::Screen form3();
shell::Screen form4();
shell::Screen form5();
shell::Screen form6();
shell::Screen form7();
shell::Screen form8();
shell::Screen form9();
shell::Screen form10();
shell::Screen form11();
shell::Screen form12();
shell::Screen form13();
shell::Screen form14();
shell::Screen form15();

// The screen with the given number, 1 to 15.
shell::Screen screen(int number);

}  // namespace screens
