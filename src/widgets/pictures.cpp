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

}  // namespace widgets
