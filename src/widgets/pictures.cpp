/*
 * Loads named pictures and keeps each as a pixmap for the life of the process, with an optional
 * head start on one worker thread. prepare queues names as Waiting entries, the worker moves each
 * to Decoding and then Done, and get, called directly or through adoptPrepared, removes the entry
 * and makes the pixmap. The entries are shared under the worker's lock; the pixmap cache has no
 * lock, so get, prepare and adoptPrepared belong on the GUI thread.
 */
#include "widgets/pictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

#include "description/assets.h"
#include "widgets/decoderlock.h"

namespace widgets {

namespace {

// The one way a picture is decoded, on either thread: an animated GIF gives its first frame.
QImage decode(const QString& name) {
    // Shared among these decodes, but exclusive with decodePicture, which holds the lock for
    // writing while it changes Qt's process-wide allocation limit and message handler.
    const QReadLocker decoding(&decoderLock());
    QImageReader reader(description::picturePath(name));
    return reader.read();
}

QHash<QString, QPixmap>& decoded() {
    static QHash<QString, QPixmap> pixmaps;  // GUI thread only
    return pixmaps;
}

// The pictures handed to the worker, shared between the two threads under the lock.
struct Prepared {
    enum class State { Waiting, Decoding, Done } state = State::Waiting;
    QImage image;
};

struct Worker {
    QMutex lock;
    QWaitCondition finished;
    QHash<QString, Prepared> prepared;
    QThreadPool pool;
    Worker() {
        pool.setMaxThreadCount(1);
        // Nothing is left decoding while the application goes away.
        qAddPostRoutine([] {
            // Cancelled first, so that queued tasks find no entry and return at once; the wait
            // then covers just a decode under way.
            Pictures::cancelPrepared();
            worker().pool.waitForDone();
        });
    }
    static Worker& worker();
};

Worker& Worker::worker() {
    static Worker* w = new Worker;  // lives as long as the process, as the decoded pictures do
    return *w;
}

void decodeOnWorker(const QString& name) {
    Worker& w = Worker::worker();
    {
        QMutexLocker locked(&w.lock);
        auto it = w.prepared.find(name);
        if (it == w.prepared.end() || it->state != Prepared::State::Waiting) return;  // taken
        it->state = Prepared::State::Decoding;
    }
    // Decoded with the lock released, so the GUI thread can queue or take other pictures
    // meanwhile; the entry survives, since neither get nor cancelPrepared removes one that is
    // Decoding.
    QImage image = decode(name);
    QMutexLocker locked(&w.lock);
    Prepared& p = w.prepared[name];
    p.image = std::move(image);
    p.state = Prepared::State::Done;
    w.finished.wakeAll();
}

}  // namespace

const QPixmap& Pictures::get(const QString& name) {
    auto it = decoded().find(name);
    if (it != decoded().end()) return *it;
    QImage image;
    bool found = false;
    {
        Worker& w = Worker::worker();
        QMutexLocker locked(&w.lock);
        auto p = w.prepared.find(name);
        if (p != w.prepared.end()) {
            while (p->state == Prepared::State::Decoding) {
                w.finished.wait(&w.lock);
                // The wait gives up the lock, so the old iterator is not relied on across it.
                p = w.prepared.find(name);
            }
            if (p->state == Prepared::State::Done) image = std::move(p->image), found = true;
            w.prepared.erase(p);  // a waiting one is decoded here instead
        }
    }
    if (!found) image = decode(name);
    // A failed decode is kept too, as a null pixmap, so a missing picture is not tried again.
    return *decoded().insert(name, QPixmap::fromImage(std::move(image)));
}

const QIcon& Pictures::icon(const QString& name) {
    static QHash<QString, QIcon> read;
    auto it = read.find(name);
    if (it == read.end()) it = read.insert(name, QIcon(description::picturePath(name)));
    return *it;
}

void Pictures::prepare(const QStringList& names) {
    Worker& w = Worker::worker();
    QMutexLocker locked(&w.lock);
    for (const QString& name : names) {
        if (decoded().contains(name) || w.prepared.contains(name)) continue;
        w.prepared.insert(name, Prepared());
        w.pool.start([name] { decodeOnWorker(name); });
    }
}

bool Pictures::adoptPrepared() {
    Worker& w = Worker::worker();
    QString name;
    {
        // Held for the search alone: get takes the same non-recursive lock and would deadlock
        // inside this block.
        QMutexLocker locked(&w.lock);
        for (auto it = w.prepared.cbegin(); it != w.prepared.cend(); ++it)
            if (it->state == Prepared::State::Done) {
                name = it.key();
                break;
            }
    }
    if (name.isEmpty()) return false;
    get(name);  // takes the decoded image and makes its pixmap
    return true;
}

void Pictures::cancelPrepared() {
    Worker& w = Worker::worker();
    QMutexLocker locked(&w.lock);
    for (auto it = w.prepared.begin(); it != w.prepared.end();)
        it = it->state == Prepared::State::Waiting ? w.prepared.erase(it) : std::next(it);
}

bool Pictures::preparing() {
    Worker& w = Worker::worker();
    QMutexLocker locked(&w.lock);
    return !w.prepared.isEmpty();
}

}  // namespace widgets
