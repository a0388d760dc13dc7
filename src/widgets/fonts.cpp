#include "widgets/fonts.h"

#include <fontconfig/fontconfig.h>

namespace widgets {

using namespace description;

namespace {

// Stored family, the Debian family that stands in for it, and how that family is drawn so that
// its widths come close to the stored one's: auto-sized labels and wrapped captions follow them.
struct Substitute {
    const char* stored;
    const char* family;
    bool heavy;   // draw the substitute's bold face whatever the stored weight
    int stretch;  // horizontal scale, in percent
};

const Substitute kSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans", false, 100},
    {"Times New Roman", "Liberation Serif", false, 100},  // metric-compatible
    {"Verdana", "DejaVu Sans", false, 100},
    {"Lucida Sans", "DejaVu Sans", false, 100},
    {"Tahoma", "DejaVu Sans Condensed", false, 100},
    // Forte has one heavy face; Lobster Two Bold, widened a ninth, matches its stored label widths.
    {"Forte", "Lobster Two", true, 111},
    // Bold requests are drawn by emboldening the regular face; the package's bold face is a
    // separate, greyer family ("CabinSketch").
    {"Papyrus", "Cabin Sketch", false, 100},
};

const Substitute* substituteFor(const QString& stored) {
    for (const Substitute& s : kSubstitutes)
        if (stored.compare(QLatin1String(s.stored), Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

}  // namespace

std::jthread readFontConfigurationAside() {
    return std::jthread([] { FcInit(); });
}

void installFontSubstitutes() {
    for (const Substitute& s : kSubstitutes)
        QFont::insertSubstitution(QString::fromLatin1(s.stored), QString::fromLatin1(s.family));
}

QFont toQFont(const Font& font) {
    const Substitute* s = substituteFor(font.family);
    // The installed family by its own name: a stored name Qt cannot find costs a fallback search.
    QFont f(s ? QString::fromLatin1(s->family) : font.family);
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(false);
    f.setStrikeOut(false);
    if (s) {
        if (s->heavy) f.setBold(true);
        if (s->stretch != 100) f.setStretch(s->stretch);
    }
    return f;
}

}  // namespace widgets
