/*
 * Gets a picture out of dropped data, or nullopt when there is none to show. pictureFromDrop takes
 * a single local file or else tries the image formats in turn, and both paths end in
 * decodePicture. mayCarryPicture is the cheap test for the time of dragging: it opens nothing, so
 * it accepts a local text file that the drop then refuses.
 */
#include "model/dropimage.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

namespace model {

namespace {

std::optional<QString> singleLocalFile(const QMimeData* data) {
    if (!data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) return std::nullopt;
    return urls.first().toLocalFile();
}

QStringList pictureFormats(const QMimeData* data) {
    QStringList formats;
    for (const QString& f : data->formats())
        if (f.startsWith(QLatin1String("image/"))) formats << f;
    return formats;
}

}  // namespace

std::optional<QImage> decodePicture(const QByteArray& bytes) {
    if (bytes.isEmpty()) return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The size is asked before the pixels are decoded, so an oversized picture is refused before
    // memory is taken for it. A format that cannot tell its size in advance is refused too.
    const QSize announced = reader.size();
    if (!announced.isValid() || announced.isEmpty()) return std::nullopt;
    // Widening comes before the product: 65536 by 65536 is 4294967296, which a 32-bit int cannot
    // hold.
    if (qint64(announced.width()) * announced.height() > kMaxDroppedPixels) return std::nullopt;
    QImage picture = reader.read();
    if (picture.isNull()) return std::nullopt;
    return picture;
}

std::optional<QImage> pictureFromDrop(const QMimeData* data) {
    if (!data) return std::nullopt;
    if (const auto path = singleLocalFile(data)) {
        const QFileInfo info(*path);
        if (!info.isFile() || info.size() > kMaxDroppedFileBytes) return std::nullopt;
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return decodePicture(file.readAll());
    }
    if (data->hasUrls()) return std::nullopt;  // remote addresses and several files
    for (const QString& format : pictureFormats(data)) {
        const QByteArray bytes = data->data(format);
        // An oversized format is passed over, as a later one may be small enough.
        if (bytes.size() > kMaxDroppedFileBytes) continue;
        if (auto picture = decodePicture(bytes)) return picture;
    }
    return std::nullopt;
}

bool mayCarryPicture(const QMimeData* data) {
    if (!data) return false;
    if (data->hasUrls()) return singleLocalFile(data).has_value();
    return !pictureFormats(data).isEmpty();
}

}  // namespace model
