/*
 * Compares two pictures pixel by pixel and writes pictures as PNG files. Both jobs first convert
 * to 32-bit RGB, so that scan lines can be read as QRgb values. The comparison gathers count,
 * bounds, marked picture and touched widgets in one pass and sorts the widgets afterwards; the
 * writer counts colours before it chooses a format.
 */
#include "support/golden.h"

#include <QHash>
#include <QImageWriter>
#include <QWidget>
#include <algorithm>

namespace {

constexpr QRgb kMarked = 0xFFFF00FF;

QImage opaque(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

QRgb dimmed(QRgb c) {
    // Greys run from 40 for black to 40 + 255 / 3 = 125 for white, so the magenta marks stand out.
    const int g = 40 + qGray(c) / 3;
    return qRgb(g, g, g);
}

// The window's control that paints the pixel, the window itself where none lies there.
QWidget* inFront(QWidget* window, QPoint p) {
    // childAt gives the deepest widget, so the loop climbs to the window's direct child; the
    // result is null where no child lies.
    QWidget* w = window->childAt(p);
    while (w && w->parentWidget() != window) w = w->parentWidget();
    return w;
}

}  // namespace

RenderDifference compareRenders(const QImage& reference, const QImage& render, QWidget* window) {
    const QImage was = opaque(reference), now = opaque(render);
    RenderDifference d;
    // Starts uninitialised; the loop below writes each of its pixels, either dimmed or marked.
    d.marked = QImage(now.size(), QImage::Format_RGB32);
    QList<QWidget*> seen;
    // Over both pictures' area: a pixel that only one of them has differs too.
    const QRect area = was.rect().united(now.rect());
    for (int y = 0; y < area.height(); ++y) {
        const auto* a =
            y < was.height() ? reinterpret_cast<const QRgb*>(was.constScanLine(y)) : nullptr;
        const auto* b =
            y < now.height() ? reinterpret_cast<const QRgb*>(now.constScanLine(y)) : nullptr;
        auto* out = b ? reinterpret_cast<QRgb*>(d.marked.scanLine(y)) : nullptr;
        for (int x = 0; x < area.width(); ++x) {
            // With a 10x4 reference and an 8x4 render, the two right columns count as 8 differing
            // pixels and widen the bounds, but they have no place in the marked picture and name
            // no control.
            const bool inWas = a && x < was.width(), inNow = b && x < now.width();
            if (inWas && inNow && (a[x] & RGB_MASK) == (b[x] & RGB_MASK)) {
                out[x] = dimmed(b[x]);
                continue;
            }
            if (inNow) out[x] = kMarked;
            ++d.pixels;
            d.bounds = d.bounds.united(QRect(x, y, 1, 1));
            if (QWidget* c = inNow ? inFront(window, {x, y}) : nullptr; c && !seen.contains(c))
                seen << c;
        }
    }
    // Front first: the window's later children lie in front of the earlier ones.
    const QObjectList children = window->children();
    std::sort(seen.begin(), seen.end(),
              [&](QWidget* l, QWidget* r) { return children.indexOf(l) > children.indexOf(r); });
    for (const QWidget* c : seen) d.controls << c->objectName();
    return d;
}

bool savePicture(const QImage& image, const QString& path) {
    QImage out = opaque(image);
    QHash<QRgb, int> index;
    // Stops at the 257th colour, which already rules out a colour table.
    for (int y = 0; y < out.height() && index.size() <= 256; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(out.constScanLine(y));
        for (int x = 0; x < out.width() && index.size() <= 256; ++x)
            if (!index.contains(line[x])) index.insert(line[x], int(index.size()));
    }
    if (index.size() <= 256) {  // every colour kept: each pixel gets its colour's own entry
        QImage indexed(out.size(), QImage::Format_Indexed8);
        QList<QRgb> table(index.size());
        // Colours were numbered from 0 as they first appeared; this inverts that map into the
        // table.
        for (auto it = index.cbegin(); it != index.cend(); ++it) table[it.value()] = it.key();
        indexed.setColorTable(table);
        for (int y = 0; y < out.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(out.constScanLine(y));
            uchar* target = indexed.scanLine(y);
            for (int x = 0; x < out.width(); ++x) target[x] = uchar(index.value(line[x]));
        }
        out = indexed;
    }
    QImageWriter writer(path, "png");
    writer.setQuality(0);  // the smallest file: the highest compression, nothing lost
    return writer.write(out);
}
