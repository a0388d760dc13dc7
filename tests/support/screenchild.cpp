/*
 * Runs the program's screens in a process of their own, answers text commands with one line each,
 * and can tell when the X server's events have been handled. Commands enter through m_commands,
 * and answer carries them out on m_program. On X11 an event filter feeds two records: m_seen, the
 * count of marker changes that sync waits for, and m_mappedAt, the positions that the mapped
 * command reports. The application object must exist before a ScreenChild, whose constructor uses
 * it.
 */
#include "support/screenchild.h"

#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <cstdlib>
#include <cstring>

#include "widgets/fonts.h"

namespace {

QByteArray windowId(QWidget* w) {
    return w ? QByteArray::number(quint64(w->winId())) : QByteArray("0");
}

}  // namespace

ScreenChild::ScreenChild()
    : m_commands([this](const QByteArray& line) { m_commands.answer(answer(line.split(' '))); },
                 [] { QCoreApplication::exit(1); }) {  // the test has gone
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Without X11 there is no marker and no filter, and sync takes its other branch.
    if (!x11) return;
    xcb_connection_t* c = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    m_marker = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // The window is never mapped; it exists so that the server reports property changes on it to
    // this connection.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, m_marker, screen->root, -10, -10, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    static const char name[] = "_QUELBRIN_TEST_MARK";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    // A failed reply leaves 0, which sends sync to its fallback.
    m_markerAtom = atom ? atom->atom : 0;
    std::free(atom);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ScreenChild::~ScreenChild() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool ScreenChild::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_property_notify_event_t*>(message);
    // The mask removes the bit that marks events made with SendEvent. The type is tested first
    // because window and atom have meaning only in a property event.
    if ((e->response_type & 0x7F) == XCB_PROPERTY_NOTIFY && e->window == m_marker &&
        e->atom == m_markerAtom)
        ++m_seen;
    if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY) {
        // Asked before the program handles the map, so nothing it does after can have moved it.
        const auto* map = static_cast<const xcb_map_notify_event_t*>(message);
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11->connection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        // Waits for the server's reply, which gives the window's top left corner in root
        // coordinates.
        xcb_translate_coordinates_reply_t* r = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, map->window, root, 0, 0), nullptr);
        if (r) m_mappedAt.insert(map->window, QPoint(r->dst_x, r->dst_y));
        std::free(r);
    }
    // False passes every event on to Qt, the marker's own included.
    return false;
}

bool ScreenChild::sync() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !m_marker || !m_markerAtom) {  // another window system: Qt's own sync
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        return true;
    }
    // The X server sends events in order: once Qt has handled the change it is told of now,
    // it has handled all sent before. The rounds after it run what those events queued.
    xcb_connection_t* c = x11->connection();
    // Marks and notices are both counted: the third call waits until m_seen is 3, so a late notice
    // from a call that timed out cannot end a later wait early.
    const quint32 mark = ++m_marks;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_marker, m_markerAtom, XCB_ATOM_CARDINAL, 32, 1,
                        &mark);
    // xcb buffers requests; without the flush the change might not leave and the wait would time
    // out.
    xcb_flush(c);
    QDeadlineTimer deadline(10000);
    while (m_seen < mark) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents();
        if (m_seen < mark) QThread::msleep(1);
    }
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
    return true;
}

int ScreenChild::run(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    widgets::installFontSubstitutes();
    // Declared after app, so it is destroyed first, while its filter can still be removed.
    ScreenChild child;
    return QApplication::exec();
}

quint32 ScreenChild::windowIn(const QByteArray& answer) {
    const QList<QByteArray> words = answer.split(' ');
    // Takes the last word: 42 from "window 42" and from "visible 3 42", 0 from a single word.
    return words.size() >= 2 ? words.last().toUInt() : 0;
}

QByteArray ScreenChild::visible() const {
    for (int n : m_program.registry().existing())
        if (m_program.screen(n)->isVisible())
            return QByteArray::number(n) + ' ' + windowId(m_program.screen(n));
    return "0 0";
}

QByteArray ScreenChild::answer(const QList<QByteArray>& words) {
    // value gives an empty word where one is missing, so a missing screen number becomes 0.
    const QByteArray& command = words.value(0);
    const int screen = words.value(1).toInt();
    if (command == "start") {
        m_program.start();
        return "window " + windowId(m_program.screen(1));
    }
    if (command == "show" && screen >= 1 && screen <= description::kScreenCount) {
        return "window " + windowId(m_program.open(screen));
    }
    if (command == "click" && m_program.screen(screen)) {
        auto* b = qobject_cast<QAbstractButton*>(
            m_program.screen(screen)->control(QString::fromLatin1(words.value(2))));
        if (!b) return "error no such button";
        harness::click(b);
        return "visible " + visible();
    }
    if (command == "sync") return sync() ? "synced" : "error the X server did not answer";
    if (command == "mapped" && m_program.screen(screen)) {
        const auto at = m_mappedAt.constFind(quint32(m_program.screen(screen)->winId()));
        return at == m_mappedAt.cend()
                   ? QByteArray("mapped none")
                   : "mapped " + QByteArray::number(at->x()) + ',' + QByteArray::number(at->y());
    }
    if (command == "state") {
        QByteArrayList existing;
        for (int n : m_program.registry().existing()) existing.append(QByteArray::number(n));
        return "state ended=" + QByteArray(m_program.runtime.ended ? "1" : "0") +
               " existing=" + existing.join(',') + " visible=" + visible().split(' ').first();
    }
    if (command == "quit") {
        // exit only tells the event loop to stop, so the answer below is still returned and sent.
        QCoreApplication::exit(0);
        return "bye";
    }
    return "error " + words.join(' ');
}
