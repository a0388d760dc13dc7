#pragma once

#include <QFont>
#include <thread>

#include "description/description.h"

namespace widgets {

// Reads the system's font configuration on a thread of its own, the longest part of a start-up,
// so that it loads while the application object is made; joined before the first font is asked
// for, so that Qt finds it read instead of reading it again.
std::jthread readFontConfigurationAside();

// Maps the font families the screens name onto installed families of similar width.
void installFontSubstitutes();

// The Qt font for a stored font: the installed family that stands in for it, asked for by name.
QFont toQFont(const description::Font& font);

}  // namespace widgets
