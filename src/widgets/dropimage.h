#pragma once

#include <QImage>
#include <optional>

class QMimeData;

namespace widgets {

// Bounds on what a dropped picture may cost: its file, and the picture once decoded.
inline constexpr qint64 kMaxDroppedFileBytes = 64LL * 1024 * 1024;
inline constexpr qint64 kMaxDroppedPixels = 40LL * 1000 * 1000;

// The picture carried by a drop (picture data, or a local picture file), or nothing: text,
// remote addresses, folders, undecodable or oversized pictures all carry no picture.
std::optional<QImage> pictureFromDrop(const QMimeData* data);

// Decodes picture bytes, refusing anything whose announced size passes the bounds or that does
// not fit in memory; the picture comes 32-bit (premultiplied where it has alpha), painted as is.
std::optional<QImage> decodePicture(const QByteArray& bytes);

// Whether a drag looks like one that could carry a picture (decided finally on drop).
bool mayCarryPicture(const QMimeData* data);

}  // namespace widgets
