/*
 * Maps a screen number to the factory that builds it. The table has to hold kScreenCount entries
 * in number order, because the check admits every number up to that count: screen(10) calls
 * kScreens[9], which is form10.
 */
#include "screens/catalogue.h"

#include <stdexcept>

namespace screens {

description::Screen screen(int number) {
    using Factory = description::Screen (*)();
    static constexpr Factory kScreens[] = {form1,  form2,  form3,  form4,  form5,
                                           form6,  form7,  form8,  form9,  form10,
                                           form11, form12, form13, form14, form15};
    if (number < 1 || number > description::kScreenCount) throw std::out_of_range("no such screen");
    return kScreens[number - 1]();
}

}  // namespace screens
