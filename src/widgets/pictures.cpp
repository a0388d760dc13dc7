#include "widgets/pictures.h"

#include <QHash>
#include <QImageReader>

#include "description/assets.h"

namespace widgets {

const QPixmap& Pictures::get(const QString& name) {
    static QHash<QString, QPixmap> decoded;
    auto it = decoded.find(name);
    if (it == decoded.end()) {
        QImageReader reader(description::picturePath(name));
        // An animated GIF shows its first frame and never moves.
        it = decoded.insert(name, QPixmap::fromImage(reader.read()));
    }
    return *it;
}

const QIcon& Pictures::icon(const QString& name) {
    static QHash<QString, QIcon> read;
    auto it = read.find(name);
    if (it == read.end()) it = read.insert(name, QIcon(description::picturePath(name)));
    return *it;
}

}  // namespace widgets
