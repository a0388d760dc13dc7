#include "shell/notice.h"

namespace shell {

QString resolutionNotice() {
    return QStringLiteral(
        "Para una vista adecuada de la interfaz de éste programa. Es necesario que la "
        "resolución de tu monitor tenga las siguientes características:1024*768 pixels");
}

}  // namespace shell
