/*
 * Composes two Spanish prompts, one fixed and one that lists the faults handed in; showing them is
 * left to the caller.
 */
#include "shell/notice.h"

using namespace Qt::Literals::StringLiterals;

namespace shell {

QString resolutionNotice() {
    return u"Para una vista adecuada de la interfaz de éste programa. Es necesario que la "
           "resolución de tu monitor tenga las siguientes características:1024*768 pixels"_s;
}

QString faultyScreenNotice(const QStringList& faults) {
    QString prompt =
        u"No se puede abrir esta pantalla porque su descripción tiene fallos.\n\n"
        "Para el profesor:"_s;
    // Each line break comes first, so none trails at the end.
    for (const QString& fault : faults) prompt += u"\n• "_s + fault;
    return prompt;
}

}  // namespace shell
