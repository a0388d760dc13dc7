#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>

class QWidget;

// Where a new render of a screen departs from its reference picture.
struct RenderDifference {
    qint64 pixels = 0;     // how many differ; every pixel of either when the sizes differ
    QRect bounds;          // the smallest rectangle around them
    QStringList controls;  // the controls in front at those pixels, front first
    QImage marked;         // the new render dimmed, with the differing pixels in magenta
};

// Compares a window's new render with its reference pixel for pixel, whatever format each
// was stored in, and names the window's controls that lie in front where they differ.
RenderDifference compareRenders(const QImage& reference, const QImage& render, QWidget* window);

// Writes a picture as a small, lossless PNG: indexed when it has at most 256 colours, else
// 24-bit without alpha; always at the highest compression.
bool savePicture(const QImage& image, const QString& path);
