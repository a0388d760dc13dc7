#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace engine {

// Reads a typed text as a figure in the given locale: blanks around it are ignored, the
// locale's decimal separator divides the fraction, group separators are refused so that a
// text never reads as a figure other than the one meant. Empty, blank, non-numeric and
// non-finite texts give no figure.
std::optional<double> textToFigure(const QString& text, const QLocale& locale = QLocale());

// Writes a figure with at most 15 significant digits, the locale's decimal separator, no
// trailing zeros and no group separators; a zero of either sign is written "0".
QString figureToText(double figure, const QLocale& locale = QLocale());

}  // namespace engine
