#pragma once

#include <QFont>

#include "model/description.h"

namespace model {

// Maps the font families the screens name onto installed families of similar width.
void installFontSubstitutes();

// The Qt font for a stored font, through the substitutes installed above.
QFont toQFont(const Font& font);

}  // namespace model
