#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace widgets {

// The program's pictures, each decoded once (its first frame only) however many controls show it.
class Pictures {
  public:
    // The still picture of the named file, or a null pixmap when the program has no such picture.
    // One being prepared is taken when decoded, waited for while under way, decoded here when not
    // begun.
    static const QPixmap& get(const QString& name);
    // The named icon file, read once for the application and every window that shows it.
    static const QIcon& icon(const QString& name);

    // Starts decoding the named pictures off the GUI thread, those not decoded or under way yet.
    static void prepare(const QStringList& names);
    // Makes the pixmap of one picture the worker has decoded; false when none is waiting.
    static bool adoptPrepared();
    // Drops the prepared pictures whose decoding has not begun.
    static void cancelPrepared();
    // Whether a prepared picture is still waiting, being decoded or waiting to become a pixmap.
    static bool preparing();
};

}  // namespace widgets
