#include "engine/failure.h"

#include "engine/figures.h"

namespace engine {

namespace {

// How a figure is typed in the locale: its decimal mark, no group separators, and an example.
QString howToType(const QLocale& locale) {
    const QString mark = locale.decimalPoint();
    const QString named = mark == u","   ? QStringLiteral("coma decimal")
                          : mark == u"." ? QStringLiteral("punto decimal")
                                         : QStringLiteral("«%1» decimal").arg(mark);
    return QStringLiteral("Escriba cada cifra con %1 y sin separador de miles, por ejemplo %2.")
        .arg(named, figureToText(1500.5, locale));
}

QString typeMismatch(NoFigure why, const QString& name, const QLocale& locale) {
    const QString field = name.isEmpty() ? QStringLiteral("uno de los campos")
                                         : QStringLiteral("el campo «%1»").arg(name);
    const QString figureOf = name.isEmpty() ? QStringLiteral("la cifra de uno de los campos")
                                            : QStringLiteral("la cifra del campo «%1»").arg(name);
    const QString kind = QStringLiteral("No coinciden los tipos: ");
    switch (why) {
        case NoFigure::Blank:
            return kind + field + QStringLiteral(" está vacío. ") + howToType(locale);
        case NoFigure::NotANumber:
            return kind + field + QStringLiteral(" no contiene un número. ") + howToType(locale);
        case NoFigure::TooLarge:
            return kind + figureOf +
                   QStringLiteral(
                       " es demasiado grande para el programa. Escriba una cifra de hasta %1 en "
                       "valor absoluto.")
                       .arg(figureToText(1e308, locale));
        case NoFigure::TooSmall:
            return kind + figureOf +
                   QStringLiteral(
                       " está tan cerca de cero que el programa no la distingue del 0. Escriba 0 "
                       "o una cifra de al menos %1 en valor absoluto.")
                       .arg(figureToText(1e-300, locale));
    }
    return {};
}

}  // namespace

QString failureMessage(const Failure& failure, const QString& fieldName, const QLocale& locale) {
    switch (failure.kind) {
        case FailureKind::TypeMismatch:
            return typeMismatch(failure.noFigure, fieldName, locale);
        case FailureKind::DivisionByZero:
            if (fieldName.isEmpty())
                return QStringLiteral("División por cero: el divisor de la fórmula vale cero.");
            return QStringLiteral(
                       "División por cero: el divisor de la fórmula, el campo «%1», "
                       "vale cero.")
                .arg(fieldName);
        case FailureKind::Overflow:
            if (failure.inAStep)
                return QStringLiteral(
                    "Desbordamiento: un paso del cálculo da una cifra demasiado grande para el "
                    "programa. Compruebe las cifras de la fórmula.");
            return QStringLiteral(
                "Desbordamiento: el resultado es demasiado grande para calcularlo. Compruebe las "
                "cifras de la fórmula.");
    }
    return {};
}

}  // namespace engine
