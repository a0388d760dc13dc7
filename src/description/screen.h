#pragma once

#include <QString>
#include <variant>
#include <vector>

#include "description/description.h"
#include "engine/clear.h"
#include "engine/formula.h"

namespace description {

// The program's screens, Form1 to Form15.
inline constexpr int kScreenCount = 15;

// Shows the target screen, then hides the button's own screen.
struct Navigate {
    QString button;
    int target = 0;
    bool resolutionNotice = false;  // ENTER tells the resolution needed first
};

// Ends the program at once.
struct End {
    QString button;
};

// A screen file names its formulas and clear lists here, with its navigation.
using engine::clearList;
using engine::numberFormula;
using engine::percentFormula;

using Action = std::variant<Navigate, End, engine::Formula, engine::ClearList>;

// A screen as its file states it: its description and the one action of each button.
struct Screen {
    ScreenDesc desc;
    std::vector<Action> actions;
};

inline Navigate navigate(const char* button, int target) {
    return {QString::fromLatin1(button), target, false};
}
inline Navigate navigateAfterNotice(const char* button, int target) {
    return {QString::fromLatin1(button), target, true};
}
inline End endProgram(const char* button) {
    return {QString::fromLatin1(button)};
}

// The button that carries an action.
const QString& buttonOf(const Action& action);

}  // namespace description
