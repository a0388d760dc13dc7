#pragma once

#include <QReadWriteLock>

namespace widgets {

// Held around every picture decode, on any thread. The program's own pictures decode side by
// side, each holding it to read; a dropped picture holds it alone, since its decode narrows Qt's
// allocation limit and listens to the decoders' complaints, both process-wide.
inline QReadWriteLock& decoderLock() {
    static QReadWriteLock lock;
    return lock;
}

}  // namespace widgets
