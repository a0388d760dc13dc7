#pragma once

#include <QMutex>

namespace widgets {

// Held around every picture decode, on any thread: a dropped picture's decode narrows Qt's
// allocation limit and listens to the decoders' complaints, both process-wide, so no other
// decode may run beside it.
inline QMutex& decoderLock() {
    static QMutex lock;
    return lock;
}

}  // namespace widgets
