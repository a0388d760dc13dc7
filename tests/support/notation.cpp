/*
 * Rewrites a figure's signs, decimal point and exponent letter with the default locale's own,
 * after making sure that locale is still the system's.
 */
#include "support/notation.h"

#include <QLocale>
#include <QRegularExpression>

QString userNotation(const QString& pointed) {
    const QLocale user;
    // A suite reads the locale it was started in; one that sets another tests nobody's figures.
    if (user != QLocale::system())
        qFatal("the default locale %s is not the locale %s the suite was started in",
               qPrintable(user.name()), qPrintable(QLocale::system().name()));
    static const QRegularExpression figure(
        QStringLiteral(R"(^\s*-?\d+(\.\d+)?([eE][-+]?\d+)?\s*%?$)"));
    // The whole text must fit: "2.5%" passes, while ".5" and "5." come back untouched.
    if (!figure.match(pointed).hasMatch()) return pointed;
    QString text;
    // One pass over the input, so a symbol just inserted is never replaced again.
    for (const QChar c : pointed) {
        if (c == u'.')
            text += user.decimalPoint();
        else if (c == u'-')
            text += user.negativeSign();
        else if (c == u'+')
            text += user.positiveSign();
        else if (c == u'e' || c == u'E')
            text += user.exponential();
        else
            text += c;
    }
    return text;
}
