/*
 * Reads the button from whichever action type the variant holds, by reference.
 */
#include "description/screen.h"

namespace description {

const QString& buttonOf(const Action& action) {
    return std::visit([](const auto& a) -> const QString& { return a.button; }, action);
}

}  // namespace description
