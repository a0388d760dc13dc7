#include "shell/screen.h"

namespace shell {

const QString& buttonOf(const Action& action) {
    return std::visit([](const auto& a) -> const QString& { return a.button; }, action);
}

QString resolutionNotice() {
    return QStringLiteral(
        "Para una vista adecuada de la interfaz de éste programa. Es necesario que la "
        "resolución de tu monitor tenga las siguientes características:1024*768 pixels");
}

}  // namespace shell
