#pragma once

#include <memory>

#include "description/description.h"
#include "widgets/screenwindow.h"

class QColor;
class QPalette;

namespace widgets {

// Makes a screen's window and controls from its description: every input field empty, the
// controls painted back to front, the focus order from the focus indexes, the focus on the
// lowest one, and the window placed by its start-up position.
std::unique_ptr<ScreenWindow> buildScreen(const description::ScreenDesc& screen);

// The value of a stored colour under the fixed light desktop scheme.
QColor toQColor(const description::Color& color);

}  // namespace widgets
