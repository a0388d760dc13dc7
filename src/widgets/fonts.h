#pragma once

#include <QFont>

#include "description/description.h"

namespace widgets {

// Maps the font families the screens name onto installed families of similar width.
void installFontSubstitutes();

// The Qt font for a stored font: the installed family that stands in for it, asked for by name.
QFont toQFont(const description::Font& font);

}  // namespace widgets
