#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace widgets {

// The program's pictures, each decoded once (its first frame only) however many controls show it.
class Pictures {
  public:
    // The still picture of the named file, or a null pixmap when the program has no such picture.
    static const QPixmap& get(const QString& name);
    // The named icon file, read once for the application and every window that shows it.
    static const QIcon& icon(const QString& name);
};

}  // namespace widgets
