/*
 * Builds the child's environment, picks its executable and hands both to the base class.
 */
#include "support/programcopy.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QProcessEnvironment environmentOf(const CopyStart& start) {
    QProcessEnvironment env = start.base;
    if (env.isEmpty()) {
        env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    }
    // Applied last, so a setting here overrides even the offscreen platform. The value is all that
    // follows the first equals sign: A=b=c sets A to b=c.
    for (const QString& setting : start.environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    return env;
}

}  // namespace

ProgramCopy::ProgramCopy(const QStringList& arguments, const CopyStart& start)
    : ChildProcess(start.program.isEmpty() ? QStringLiteral(QUELBRIN_DRIVEN) : start.program,
                   arguments, environmentOf(start), start.errorLog) {}
