#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "description/description.h"
#include "widgets/screenwindow.h"

class QColor;
class QPalette;

namespace widgets {

// Makes a screen's window and controls from its description: every input field empty, the
// controls painted back to front, the focus order from the focus indexes, the focus on the
// lowest one, and the window placed by its start-up position.
std::unique_ptr<ScreenWindow> buildScreen(const description::ScreenDesc& screen);

// The same build a control at a time, so that a screen can be made in short slices while the
// program waits for the user. The description must outlive it.
class ScreenBuild {
  public:
    explicit ScreenBuild(const description::ScreenDesc& screen);
    ~ScreenBuild();
    ScreenBuild(const ScreenBuild&) = delete;
    ScreenBuild& operator=(const ScreenBuild&) = delete;

    // Makes the next control, or once all are made prepares a button's first paint; false once
    // nothing is left.
    bool step();
    // Whether every control is made and every button prepared.
    bool made() const;
    // Makes the controls still missing, then links, orders, focuses and places them, as
    // buildScreen does; once.
    std::unique_ptr<ScreenWindow> finish();

  private:
    const description::ScreenDesc& m_screen;
    std::unique_ptr<ScreenWindow> m_window;
    std::vector<std::pair<int, QWidget*>> m_focusable;
    std::vector<QWidget*> m_controls;  // those made, from the last stored one back
    size_t m_prepared = 0;             // of those, the ones whose first paint has been prepared
};

// The value of a stored colour under the fixed light desktop scheme.
QColor toQColor(const description::Color& color);

}  // namespace widgets
