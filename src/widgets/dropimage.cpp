#include "widgets/dropimage.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>
#include <cstring>
#include <memory>
#include <new>

#include "widgets/decoderlock.h"

using namespace Qt::Literals::StringLiterals;

namespace widgets {

namespace {

// The pixels of one band of a conversion: Qt hands twice as many or more to its worker threads.
constexpr qint64 kConversionBandPixels = 1 << 16;

// The one local file a drop names, if it names exactly one; remote addresses are never fetched.
std::optional<QString> singleLocalFile(const QMimeData* data) {
    if (!data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) return std::nullopt;
    return urls.first().toLocalFile();
}

QStringList pictureFormats(const QMimeData* data) {
    QStringList formats;
    for (const QString& f : data->formats())
        if (f.startsWith(u"image/"_s)) formats << f;
    return formats;
}

quint32 le32(const QByteArray& b, int at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 |
           quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24;
}

// Walks a GIF's chain of blocks from the header to its trailer; damage or a cut breaks the chain.
bool gifBlocksReachTheTrailer(const QByteArray& b) {
    const qsizetype n = b.size();
    auto byte = [&](qsizetype at) { return at < n ? int(quint8(b[at])) : -1; };
    auto skipSubBlocks = [&](qsizetype at) -> qsizetype {
        while (at < n) {
            const int size = byte(at);
            if (size == 0) return at + 1;
            at += 1 + size;
        }
        return -1;
    };
    if (n < 13) return false;
    qsizetype at = 13;
    if (byte(10) & 0x80) at += 3 * (qsizetype(1) << ((byte(10) & 7) + 1));  // global colours
    while (at >= 0 && at < n) {
        switch (byte(at)) {
            case 0x3B:
                return true;  // the trailer
            case 0x21:
                at = skipSubBlocks(at + 2);
                break;    // an extension
            case 0x2C: {  // an image: descriptor, local colours, code size, data
                const int flags = byte(at + 9);
                if (flags < 0) return false;
                at += 10;
                if (flags & 0x80) at += 3 * (qsizetype(1) << ((flags & 7) + 1));
                at = skipSubBlocks(at + 1);
                break;
            }
            default:
                return false;
        }
    }
    return false;
}

// Whether the bytes hold the whole picture: decoders fill a cut-off picture with grey or
// transparency and call it success, so each format's ending is checked first.
bool isComplete(const QByteArray& bytes, const QByteArray& format) {
    if (format == "jpeg") return bytes.lastIndexOf("\xFF\xD9") > 2;
    if (format == "png") return bytes.contains("IEND");
    if (format == "gif") return gifBlocksReachTheTrailer(bytes);
    if (format == "bmp") {
        if (bytes.size() < 34) return false;
        const qint64 offset = le32(bytes, 10);
        const qint64 width = qint32(le32(bytes, 18));
        const qint64 height = qAbs(qint64(qint32(le32(bytes, 22))));
        const qint64 bits = quint8(bytes[28]) | quint8(bytes[29]) << 8;
        const quint32 compression = le32(bytes, 30);
        if (compression != 0 && compression != 3) return qint64(le32(bytes, 2)) <= bytes.size();
        return offset + (width * bits + 31) / 32 * 4 * height <= bytes.size();
    }
    return true;
}

// Notes whether the picture decoders complained while decoding: a damaged picture decodes
// to something, with a warning, and must be refused all the same.
class DecoderComplaints {
  public:
    DecoderComplaints() {
        s_heard = false;
        s_previous = qInstallMessageHandler(&note);
    }
    ~DecoderComplaints() { qInstallMessageHandler(s_previous); }
    bool heard() const { return s_heard; }

  private:
    static void note(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        const QLatin1String category(context.category ? context.category : "");
        if (category.startsWith(u"qt.gui.imageio"_s) || message.startsWith(u"libpng"_s))
            s_heard = true;
        else if (s_previous)
            s_previous(type, context, message);
    }
    static inline bool s_heard = false;
    static inline QtMessageHandler s_previous = nullptr;
};

bool withinPixelBound(const QSize& size) {
    return size.isValid() && !size.isEmpty() &&
           qint64(size.width()) * size.height() <= kMaxDroppedPixels;
}

std::optional<QImage> pictureFromFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Only what the file holds is read, never more than the bound: one byte past its size tells
    // a file that grew since it was opened.
    const qint64 size = file.size();
    if (size <= 0 || size > kMaxDroppedFileBytes) return std::nullopt;
    // Allocated without throwing: a file that does not fit in memory is refused like any other.
    const std::unique_ptr<char[]> held(new (std::nothrow) char[size_t(size) + 1]);
    if (!held || file.read(held.get(), size + 1) != size) return std::nullopt;
    return decodePicture(QByteArray::fromRawData(held.get(), qsizetype(size)));
}

// The bytes Qt's allocation limit counts for a picture of this size and format: the pixels at
// their depth, and never less than 32 bits a pixel, which is what some Qt versions count.
qint64 pictureBytes(const QSize& size, QImage::Format format) {
    const qint64 depth =
        format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return (qint64(size.width()) * qMax<qint64>(depth, 32) + 31) / 32 * 4 * size.height();
}

// Qt's own ceiling on what a decoder allocates, held to the picture the pixel bound admitted
// while it decodes, and given back afterwards so that the program's own pictures keep theirs.
class AllocationLimit {
  public:
    explicit AllocationLimit(qint64 bytes) : m_previous(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(int((bytes + (1 << 20) - 1) >> 20));
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(m_previous); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

  private:
    int m_previous;
};

// The picture in a form that is painted as it is, converted here a band at a time: each band
// is too small for Qt to hand to its worker threads, which cannot start when memory is short
// and would leave the conversion waiting for good. Nothing when the copy cannot be allocated.
std::optional<QImage> paintable(QImage picture) {
    const QImage::Format format =
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (picture.format() == format) return picture;
    QImage converted(picture.size(), format);
    if (converted.isNull()) return std::nullopt;
    const int rows = qMax(1, int(kConversionBandPixels / qMax(1, picture.width())));
    for (int y = 0; y < picture.height(); y += rows) {
        const int n = qMin(rows, picture.height() - y);
        const QImage band = picture.copy(0, y, picture.width(), n).convertToFormat(format);
        if (band.isNull()) return std::nullopt;
        for (int i = 0; i < n; ++i)
            std::memcpy(converted.scanLine(y + i), band.constScanLine(i),
                        size_t(converted.bytesPerLine()));
    }
    return converted;
}

}  // namespace

std::optional<QImage> decodePicture(const QByteArray& bytes) {
    if (bytes.isEmpty() || bytes.size() > kMaxDroppedFileBytes) return std::nullopt;
    const QWriteLocker decoding(&decoderLock());
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The size the header announces decides before any pixel is decoded.
    if (!withinPixelBound(reader.size())) return std::nullopt;
    if (!isComplete(bytes, reader.format())) return std::nullopt;
    // Qt's decoders refuse what they cannot allocate, within a limit the pixel bound sets here.
    const AllocationLimit limit(pictureBytes(reader.size(), reader.imageFormat()));
    const DecoderComplaints complaints;
    QImage picture = reader.read();
    if (picture.isNull() || complaints.heard() || !withinPixelBound(picture.size()))
        return std::nullopt;
    return paintable(std::move(picture));
}

std::optional<QImage> pictureFromDrop(const QMimeData* data) {
    if (!data) return std::nullopt;
    // A drop that names one local file stands or falls by that file.
    if (const auto path = singleLocalFile(data)) return pictureFromFile(*path);
    // Picture bytes offered by another program are decoded here, within the bounds.
    const QStringList formats = pictureFormats(data);
    for (const QString& format : formats)
        if (auto picture = decodePicture(data->data(format))) return picture;
    if (!formats.isEmpty()) return std::nullopt;
    // A picture handed over already decoded, as a drag inside one process does.
    if (data->hasImage()) {
        const QImage picture = qvariant_cast<QImage>(data->imageData());
        if (!picture.isNull() && withinPixelBound(picture.size())) return paintable(picture);
    }
    return std::nullopt;
}

bool mayCarryPicture(const QMimeData* data) {
    if (!data) return false;
    if (const auto path = singleLocalFile(data)) return QFileInfo(*path).isFile();
    return !pictureFormats(data).isEmpty() || data->hasImage();
}

}  // namespace widgets
