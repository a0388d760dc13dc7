/*
 * Turns a Failure into the Spanish text the user sees. failureMessage picks the wording by kind
 * and hands a type mismatch to typeMismatch, which adds the cause and, through howToType or a
 * limit, what to type instead. The figures quoted go through figureToText with the caller's
 * locale, so the examples are in the notation that readFigure accepts. Nothing is kept between
 * calls.
 */
#include "engine/failure.h"

#include "engine/figures.h"

using namespace Qt::Literals::StringLiterals;

namespace engine {

namespace {

// How a figure is typed in the locale: its decimal mark, no group separators, and an example.
QString howToType(const QLocale& locale) {
    const QString mark = locale.decimalPoint();
    const QString named = mark == u","   ? u"coma decimal"_s
                          : mark == u"." ? u"punto decimal"_s
                                         : u"«%1» decimal"_s.arg(mark);
    // 1500.5 shows both rules at once: with a decimal comma it comes out as 1500,5, with no
    // separator after the 1.
    return u"Escriba cada cifra con %1 y sin separador de miles, por ejemplo %2."_s.arg(
        named, figureToText(1500.5, locale));
}

QString typeMismatch(NoFigure why, const QString& name, const QLocale& locale) {
    const QString field = name.isEmpty() ? u"uno de los campos"_s : u"el campo «%1»"_s.arg(name);
    const QString figureOf = name.isEmpty() ? u"la cifra de uno de los campos"_s
                                            : u"la cifra del campo «%1»"_s.arg(name);
    const QString kind = u"No coinciden los tipos: "_s;
    switch (why) {
        case NoFigure::Blank:
            return kind + field + u" está vacío. "_s + howToType(locale);
        case NoFigure::NotANumber:
            return kind + field + u" no contiene un número. "_s + howToType(locale);
        case NoFigure::TooLarge:
            // The call to arg binds tighter than +, so it fills only this literal and leaves a %1
            // inside a field name alone. 1e308 lies below a double's maximum of about 1.8e308, so
            // a figure that follows the advice can be read.
            return kind + figureOf +
                   u" es demasiado grande para el programa. Escriba una cifra de hasta %1 en "
                   "valor absoluto."_s.arg(figureToText(1e308, locale));
        case NoFigure::TooSmall:
            return kind + figureOf +
                   u" está tan cerca de cero que el programa no la distingue del 0. Escriba 0 "
                   "o una cifra de al menos %1 en valor absoluto."_s.arg(
                       figureToText(1e-300, locale));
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
                return u"División por cero: el divisor de la fórmula vale cero."_s;
            return u"División por cero: el divisor de la fórmula, el campo «%1», "
                   "vale cero."_s.arg(fieldName);
        // The field name is ignored here, since an overflow belongs to a step or to the result and
        // not to one field.
        case FailureKind::Overflow:
            if (failure.inAStep)
                return u"Desbordamiento: un paso del cálculo da una cifra demasiado grande para el "
                       "programa. Compruebe las cifras de la fórmula."_s;
            return u"Desbordamiento: el resultado es demasiado grande para calcularlo. Compruebe "
                   u"las "
                   "cifras de la fórmula."_s;
    }
    return {};
}

}  // namespace engine
