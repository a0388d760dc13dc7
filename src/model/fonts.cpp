#include "model/fonts.h"

#include <utility>

namespace model {

namespace {

// Stored family, then the Debian family that stands in for it (chosen for similar widths).
const std::pair<const char*, const char*> kSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Verdana", "DejaVu Sans"},
    {"Lucida Sans", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans Condensed"},
    {"Forte", "Lobster"},
    {"Papyrus", "Cabin Sketch"},
};

}  // namespace

void installFontSubstitutes() {
    for (const auto& [stored, substitute] : kSubstitutes)
        QFont::insertSubstitution(QString::fromLatin1(stored), QString::fromLatin1(substitute));
}

QFont toQFont(const Font& font) {
    QFont f(font.family);
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}

}  // namespace model
