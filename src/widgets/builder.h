#pragma once

#include <memory>

#include "model/description.h"
#include "model/screenwindow.h"

class QColor;
class QPalette;

namespace model {

// Makes a screen's window and controls from its description: every input field empty, the
// controls painted back to front, the focus order from the focus indexes, the focus on the
// lowest one, and the window placed by its start-up position.
std::unique_ptr<ScreenWindow> buildScreen(const ScreenDesc& screen);

// The value of a stored colour under the fixed light desktop scheme.
QColor toQColor(const Color& color);

}  // namespace model
