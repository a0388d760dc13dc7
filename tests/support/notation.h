#pragma once

#include <QString>

// Tests write figures with a decimal point, a minus sign and an E before an exponent, whatever
// the user's locale. This turns such a figure ("-2.5", "1E+16", "33.3333333333333%") into the
// user's notation, as the user types it and as the program shows it; a text that is no figure
// written so ("12 x", "abc", "2,5") stays as it is. It stops the suite when the default locale
// is no longer the one the suite was started in.
QString userNotation(const QString& pointed);
