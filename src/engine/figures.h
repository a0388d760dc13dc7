#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "engine/failure.h"

namespace engine {

// A typed text read as a figure, or why it gives none.
struct Reading {
    std::optional<double> figure;
    NoFigure why = NoFigure::Blank;  // only where there is no figure
};

// Reads a typed text as a figure in the given locale: blanks around it are ignored, the
// locale's decimal separator divides the fraction, group separators are refused so that a
// text never reads as a figure other than the one meant. Empty, blank, non-numeric and
// non-finite texts give no figure, nor does a number beyond the range of a double.
Reading readFigure(const QString& text, const QLocale& locale = QLocale());
// The figure alone.
std::optional<double> textToFigure(const QString& text, const QLocale& locale = QLocale());

// Writes a figure with at most 15 significant digits, the locale's decimal separator, no
// trailing zeros and no group separators; a zero of either sign is written "0".
QString figureToText(double figure, const QLocale& locale = QLocale());

}  // namespace engine
