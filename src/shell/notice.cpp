#include "shell/notice.h"

namespace shell {

QString resolutionNotice() {
    return QStringLiteral(
        "Para una vista adecuada de la interfaz de éste programa. Es necesario que la "
        "resolución de tu monitor tenga las siguientes características:1024*768 pixels");
}

QString faultyScreenNotice(const QStringList& faults) {
    QString prompt = QStringLiteral(
        "No se puede abrir esta pantalla porque su descripción tiene fallos.\n\n"
        "Para el profesor:");
    for (const QString& fault : faults) prompt += QStringLiteral("\n• ") + fault;
    return prompt;
}

}  // namespace shell
