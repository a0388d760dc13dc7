#include "engine/figures.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace engine {

namespace {

// A text the locale refused is a number too near zero when it is a mantissa other than zero and
// a negative whole exponent that each read on their own.
bool tooNearZero(const QString& trimmed, const QLocale& strict) {
    const qsizetype e = trimmed.indexOf(strict.exponential(), 0, Qt::CaseInsensitive);
    if (e < 0) return false;
    const QString mantissaText = trimmed.left(e);
    const QString exponentText = trimmed.mid(e + 1);
    if (mantissaText != mantissaText.trimmed() || exponentText != exponentText.trimmed())
        return false;
    bool mantissaRead = false;
    bool exponentRead = false;
    const double mantissa = strict.toDouble(mantissaText, &mantissaRead);
    const qlonglong exponent = strict.toLongLong(exponentText, &exponentRead);
    return mantissaRead && exponentRead && std::isfinite(mantissa) && mantissa != 0 && exponent < 0;
}

}  // namespace

Reading readFigure(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {std::nullopt, NoFigure::Blank};
    QLocale strict = locale;
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = strict.toDouble(trimmed, &ok);
    if (ok && std::isfinite(value)) return {value};
    // The locale refuses a number beyond a double's range: too large reads as an infinity, too
    // near zero as 0, like a text that is no number at all.
    if (!ok && std::isinf(value)) return {std::nullopt, NoFigure::TooLarge};
    if (!ok && tooNearZero(trimmed, strict)) return {std::nullopt, NoFigure::TooSmall};
    return {std::nullopt, NoFigure::NotANumber};
}

std::optional<double> textToFigure(const QString& text, const QLocale& locale) {
    return readFigure(text, locale).figure;
}

QString figureToText(double figure, const QLocale& locale) {
    if (figure == 0.0) return u"0"_s;
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(figure, 'g', 15);
}

}  // namespace engine
