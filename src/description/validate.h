#pragma once

#include <QStringList>

#include "description/screen.h"

namespace description {

// Whether a screen's description is whole: every action names a button of the screen, no
// button carries more than one, and every navigation names one of the screens; every formula
// reads fields of the screen, exactly those its expression names, and its expression parses;
// every clear list blanks fields of the screen, each once; the focus indexes run from 0 without
// a gap or a repeat; every input field has one name, from the label that names it or its own;
// every picture exists; no two controls share a name. Each fault is one plain Spanish sentence
// naming the screen and the control; an empty list means the screen can be built and every
// action run.
QStringList validate(const Screen& screen);

}  // namespace description
