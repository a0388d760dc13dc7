#pragma once

#include <QString>
#include <variant>
#include <vector>

#include "actions/clear.h"
#include "actions/formula.h"
#include "model/description.h"

namespace shell {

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

// A screen file names its formulas and clear lists through the shell, with its navigation.
using actions::clearList;
using actions::numberFormula;
using actions::percentFormula;

using Action = std::variant<Navigate, End, actions::Formula, actions::ClearList>;

// A screen as its file states it: its description and the one action of each button.
struct Screen {
    model::ScreenDesc desc;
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

// The prompt shown on every click of ENTER, before the index screen.
QString resolutionNotice();

}  // namespace shell
