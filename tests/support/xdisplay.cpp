/*
 * Talks to an X server over an xcb connection of its own: it asks about windows and the window
 * manager, and acts as the user would, by fake pointer and key input or by messages to the window
 * manager or a window. The constructor connects and finds the root window, from which the searches
 * and the messages to the window manager start. If it cannot connect, it returns before setting
 * either, which is why openDesktop() checks isConnected() before handing the object out. Queries
 * wait for the server's reply and give an empty, zero or false result when none comes.
 */
#include "support/xdisplay.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QDeadlineTimer>
#include <QThread>
#include <cstdlib>
#include <cstring>

#include "support/xsession.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Frees an xcb reply when it goes out of scope.
template <class T>
struct Reply {
    // Owned here: xcb allocates replies with malloc(), so they go back with free(). Null when the
    // request failed.
    T* p;
    explicit Reply(T* reply) : p(reply) {}
    ~Reply() { std::free(p); }
    // A copy would free the same reply twice.
    Reply(const Reply&) = delete;
    Reply& operator=(const Reply&) = delete;
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

}  // namespace

XDisplay::XDisplay(const QString& display) {
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(display.toLocal8Bit().constData(), &screenNumber);
    // xcb_connect() does not return null on failure but a connection in an error state, which
    // still has to be disconnected to release it.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    m_connection = c;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // A display named ":1.2" gives screen number 2, so the iterator moves on twice from screen 0.
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&it);
    m_root = it.data->root;
}

XDisplay::~XDisplay() {
    if (m_connection) xcb_disconnect(m_connection);
}

void XDisplay::sync() {
    // The server handles the requests of one connection in order, so a reply to this small one
    // shows that it has handled all sent before. It tells nothing about the window manager, for
    // which there is windowManagerSync().
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

uint32_t XDisplay::atom(const char* name) {
    // The 0 lets the server create an atom it does not know yet, so XCB_ATOM_NONE comes back only
    // when the request fails.
    Reply r(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name),
        nullptr));
    return r ? r->atom : uint32_t(XCB_ATOM_NONE);
}

QByteArray XDisplay::property(uint32_t window, uint32_t name, uint32_t type) {
    // The length counts units of four bytes: at most 4096 bytes are read, which is 1024 windows or
    // atoms.
    Reply r(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 1024), nullptr));
    // The type is none when the window lacks the property. A property of another type than asked
    // for comes without its value, so that result is empty too.
    if (!r || r->type == XCB_ATOM_NONE) return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(r.p)),
                      xcb_get_property_value_length(r.p));
}

bool XDisplay::windowManagerRunning() {
    const QByteArray check = property(m_root, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    // The property can outlast the window manager that set it, so the window it names has to exist
    // as well.
    return check.size() == 4 && exists(*reinterpret_cast<const uint32_t*>(check.constData()));
}

QRect XDisplay::workArea() {
    const QByteArray area = property(m_root, atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL);
    // Four numbers for each desktop, of which the first desktop's are taken. Without the property
    // the whole root window counts as the work area.
    if (area.size() >= 16) {
        const auto* v = reinterpret_cast<const uint32_t*>(area.constData());
        return QRect(int(v[0]), int(v[1]), int(v[2]), int(v[3]));
    }
    Reply g(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, m_root), nullptr));
    return g ? QRect(0, 0, g->width, g->height) : QRect();
}

QList<QPair<uint32_t, int>> XDisplay::managedWindows() {
    QList<QPair<uint32_t, int>> found;
    const QByteArray list = property(m_root, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    const auto* ids = reinterpret_cast<const uint32_t*>(list.constData());
    for (qsizetype i = 0; i < list.size() / 4; ++i) {
        const QByteArray pid = property(ids[i], atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
        // 0 stands for a window that does not tell its process id.
        found.append({ids[i], pid.size() == 4 ? *reinterpret_cast<const int*>(pid.data()) : 0});
    }
    return found;
}

QList<uint32_t> XDisplay::viewableWindowsOf(int pid) {
    // A framed window lies a level or two below the root, inside its frame.
    QList<uint32_t> found;
    const uint32_t pidAtom = atom("_NET_WM_PID");
    // Takes itself as a parameter so that it can recurse. Depth 0 looks at the root's children and
    // depth 3 is the last, so the search reaches four levels below the root.
    auto visit = [&](auto& self, uint32_t parent, int depth) -> void {
        Reply t(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent), nullptr));
        if (!t) return;
        const xcb_window_t* children = xcb_query_tree_children(t.p);
        for (int i = 0; i < xcb_query_tree_children_length(t.p); ++i) {
            // Nothing below a window that is not viewable can be viewable, so its whole subtree is
            // skipped.
            if (!isViewable(children[i])) continue;
            const QByteArray p = property(children[i], pidAtom, XCB_ATOM_CARDINAL);
            // The search does not go below a match, so windows inside a window already found are
            // not listed.
            if (p.size() == 4 && *reinterpret_cast<const int*>(p.constData()) == pid)
                found.append(children[i]);
            else if (depth < 3)
                self(self, children[i], depth + 1);
        }
    };
    visit(visit, m_root, 0);
    return found;
}

bool XDisplay::exists(uint32_t window) {
    // For a window that is gone the server sends an error instead of a reply, which leaves this
    // null.
    Reply a(xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    return bool(a);
}

bool XDisplay::isViewable(uint32_t window) {
    Reply a(xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    // Viewable means mapped along with all its ancestors; mapped inside an unmapped frame is not
    // enough.
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

uint32_t XDisplay::topLevelOf(uint32_t window) {
    // Climbs until the parent is the root: a framed window gives its outermost frame, an unframed
    // one gives itself. If a window vanishes on the way, the last one reached is returned.
    for (;;) {
        Reply t(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
        if (!t || t->parent == m_root || t->parent == XCB_WINDOW_NONE) return window;
        window = t->parent;
    }
}

bool XDisplay::isFramed(uint32_t window) {
    return isViewable(window) && topLevelOf(window) != window;
}

QPoint XDisplay::clientPlace(uint32_t window) {
    // Translates the window's own 0,0 to the root, because its geometry would give a place
    // relative to its frame.
    Reply r(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
    return r ? QPoint(r->dst_x, r->dst_y) : QPoint();
}

QSize XDisplay::clientSize(uint32_t window) {
    Reply g(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    return g ? QSize(g->width, g->height) : QSize();
}

QRect XDisplay::frameRect(uint32_t window) {
    const uint32_t top = topLevelOf(window);
    Reply g(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, top), nullptr));
    if (!g) return {};
    const int border = g->border_width;
    // X counts the border outside width and height, while x and y are the border's outer corner:
    // 300×200 with a border of 1 takes 302×202.
    return QRect(g->x, g->y, g->width + 2 * border, g->height + 2 * border);
}

QMargins XDisplay::frameExtents(uint32_t window) {
    const QByteArray e = property(window, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (e.size() != 16) return {};
    const auto* v = reinterpret_cast<const uint32_t*>(e.constData());
    // QMargins wants left, top, right, bottom, hence the swapped indexes: 1, 2, 20, 3 becomes left
    // 1, top 20, right 2, bottom 3.
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));  // left, right, top, bottom
}

QStringList XDisplay::allowedActions(uint32_t window) {
    return atomNames(window, "_NET_WM_ALLOWED_ACTIONS");
}

QStringList XDisplay::states(uint32_t window) {
    return atomNames(window, "_NET_WM_STATE");
}

QStringList XDisplay::atomNames(uint32_t window, const char* name) {
    QStringList names;
    const QByteArray list = property(window, atom(name), XCB_ATOM_ATOM);
    const auto* atoms = reinterpret_cast<const uint32_t*>(list.constData());
    for (qsizetype i = 0; i < list.size() / 4; ++i) {
        Reply n(xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, atoms[i]),
                                        nullptr));
        if (n)
            names.append(QString::fromLatin1(xcb_get_atom_name_name(n.p),
                                             xcb_get_atom_name_name_length(n.p)));
    }
    return names;
}

void XDisplay::sendToRoot(uint32_t window, uint32_t type, const uint32_t (&data)[5], int times) {
    xcb_client_message_event_t e;
    std::memset(&e, 0, sizeof e);
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = type;
    std::memcpy(e.data.data32, data, sizeof data);
    // Sent to the root with these two masks, the message reaches the window manager, which listens
    // there; e.window tells it which window is meant.
    for (int i = 0; i < times; ++i)
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
    // Sends the messages off without waiting; whether the window manager has handled them is a
    // question for windowManagerSync().
    xcb_flush(m_connection);
}

bool XDisplay::windowManagerSync(int timeoutMs) {
    // The window manager takes its events in order: when it answers a request for the frame
    // extents of a window made for this one question, it has handled all sent to it before.
    const uint32_t probe = xcb_generate_id(m_connection);
    // The answer is a property set on the probe, so the probe has to ask for property changes from
    // its creation on.
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, probe, m_root, -100, -100, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    const uint32_t request = atom("_NET_REQUEST_FRAME_EXTENTS");
    const uint32_t extents = atom("_NET_FRAME_EXTENTS");
    bool answered = false;
    QDeadlineTimer deadline(timeoutMs);
    // A request that comes while it is still starting may be dropped: it is asked again.
    for (QDeadlineTimer again; !answered && !deadline.hasExpired();) {
        // A default QDeadlineTimer has already expired, so the first pass asks at once and later
        // ones every 250 ms.
        if (again.hasExpired()) {
            sendToRoot(probe, request, {0, 0, 0, 0, 0});
            again.setRemainingTime(250);
        }
        // Empties the whole queue, dropping events that are not the answer.
        while (xcb_generic_event_t* e = xcb_poll_for_event(m_connection)) {
            const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
            // The top bit of the type marks an event sent by another client, so it is masked off
            // before comparing.
            answered = answered || ((e->response_type & 0x7F) == XCB_PROPERTY_NOTIFY &&
                                    p->window == probe && p->atom == extents);
            std::free(e);
        }
        if (!answered) QThread::msleep(2);
    }
    xcb_destroy_window(m_connection, probe);
    xcb_flush(m_connection);
    return answered;
}

void XDisplay::drag(QPoint from, QPoint by) {
    auto motion = [this](QPoint p) {
        // Detail 0 makes the position absolute on the root window and not relative to the pointer.
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root,
                            int16_t(p.x()), int16_t(p.y()), 0);
        sync();
        QThread::msleep(15);
    };
    motion(from);
    // Detail 1 is the first button, normally the left one. It goes down where the pointer is, so
    // the motion to `from` has to come first.
    xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    sync();
    QThread::msleep(15);
    constexpr int steps = 6;
    // Multiplies before dividing, so the rounding errors do not add up and the last step lands
    // exactly: a drag by 100 goes through 17, 33, 50, 67, 83 and 100.
    for (int i = 1; i <= steps; ++i) motion(from + by * i / steps);
    xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    sync();
}

void XDisplay::closeByWindowManager(uint32_t window, int times) {
    // Source indication 2: the request comes from a pager or the user, as a close box's does.
    sendToRoot(window, atom("_NET_CLOSE_WINDOW"), {XCB_CURRENT_TIME, 2, 0, 0, 0}, times);
}

void XDisplay::minimise(uint32_t window, bool byState) {
    if (byState)  // add the state, from a pager or the user
        sendToRoot(window, atom("_NET_WM_STATE"), {1, atom("_NET_WM_STATE_HIDDEN"), 0, 2, 0});
    else  // IconicState
        sendToRoot(window, atom("WM_CHANGE_STATE"), {3, 0, 0, 0, 0});
}

void XDisplay::sendDeleteWindow(uint32_t window, int times) {
    xcb_client_message_event_t e;
    std::memset(&e, 0, sizeof e);
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = atom("WM_PROTOCOLS");
    e.data.data32[0] = atom("WM_DELETE_WINDOW");
    e.data.data32[1] = XCB_CURRENT_TIME;
    // Goes straight to the window, past the window manager: with an empty event mask the server
    // delivers it to the client that created the window.
    for (int i = 0; i < times; ++i)
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&e));
    sync();
}

uint8_t XDisplay::keycode(uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    const uint8_t first = setup->min_keycode;
    // Both ends belong to the range: codes 8 to 255 make 248.
    const int count = setup->max_keycode - first + 1;
    Reply r(xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, first, uint8_t(count)), nullptr));
    if (!r) return 0;
    // One flat table with perCode entries for each key: with 7 a key and first code 8, entry 15 is
    // the second symbol of code 10. A match in any column counts, so for a symbol that needs Shift
    // the caller has to hold Shift as well.
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r.p);
    const int perCode = r->keysyms_per_keycode;
    for (int code = 0; code < count; ++code)
        for (int i = 0; i < perCode; ++i)
            if (syms[code * perCode + i] == keysym) return uint8_t(first + code);
    // 0 is free to mean "not found", as X keycodes start at 8.
    return 0;
}

void XDisplay::key(uint8_t keycode, bool down) {
    // A key stays down until its release is sent, so every press needs a second call with `down`
    // false.
    xcb_test_fake_input(m_connection, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode,
                        XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    sync();
}

std::unique_ptr<XDisplay> openDesktop(XSession& session, QString* why) {
    // `why` has to point to a string, which is written only when null is returned.
    QString failure;
    if (!session.start(&failure)) {
        *why = u"No X session for the desktop tests: "_s + failure;
        return nullptr;
    }
    auto x = std::make_unique<XDisplay>(session.display());
    if (x->isConnected()) return x;
    *why = u"cannot connect to the test's own X display"_s;
    return nullptr;
}
