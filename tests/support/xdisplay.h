#pragma once

#include <QByteArray>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <cstdint>
#include <memory>

struct xcb_connection_t;

// A test's own connection to an X display: reads where windows lie as the X server has them,
// and acts as a user would, through the window manager (pointer drags, the close command).
class XDisplay {
  public:
    explicit XDisplay(const QString& display);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool isConnected() const { return m_connection != nullptr; }

    // True once a window manager has announced itself on the root window.
    bool windowManagerRunning();
    // The desktop's work area as the window manager states it, else the whole screen.
    QRect workArea();
    // The top-level windows the window manager manages, with the process id each states.
    QList<QPair<uint32_t, int>> managedWindows();
    // The viewable top-level windows of a process, framed or not, by the process id each states.
    QList<uint32_t> viewableWindowsOf(int pid);

    bool exists(uint32_t window);
    bool isViewable(uint32_t window);
    // Viewable and inside a window manager's frame.
    bool isFramed(uint32_t window);
    // Where the top-left corner of the window's client area lies on the desktop.
    QPoint clientPlace(uint32_t window);
    // The client area's size.
    QSize clientSize(uint32_t window);
    // The whole window on the desktop: the frame around the client, or the client unframed.
    QRect frameRect(uint32_t window);
    // The frame's widths as the window manager states them; null when it states none.
    QMargins frameExtents(uint32_t window);
    // The actions the window manager offers on the window, e.g. "_NET_WM_ACTION_CLOSE".
    QStringList allowedActions(uint32_t window);
    // The states the window manager gives the window, e.g. "_NET_WM_STATE_HIDDEN".
    QStringList states(uint32_t window);

    // Returns once the window manager has handled every event sent to it before the call;
    // false when it did not answer in time.
    bool windowManagerSync(int timeoutMs);

    // Presses the left button at a point, moves the pointer by an offset in steps, releases.
    void drag(QPoint from, QPoint by);
    // Asks the window manager to close the window, as its close box or close key does; so many
    // times in one flush.
    void closeByWindowManager(uint32_t window, int times = 1);
    // Sends the close request of the window protocol straight to the window, so many times in
    // one flush.
    void sendDeleteWindow(uint32_t window, int times = 1);
    // Asks the window manager to minimise the window: by adding the hidden state, as a taskbar
    // does, or by the window protocol's request for the iconic state.
    void minimise(uint32_t window, bool byState);
    // The key code that types a key symbol (XK_Return, XK_space, ...), or 0 when none does.
    uint8_t keycode(uint32_t keysym);
    // Puts a key down or lets it up, as the keyboard does, to whichever window has the focus.
    void key(uint8_t keycode, bool down);

  private:
    uint32_t atom(const char* name);
    QByteArray property(uint32_t window, uint32_t name, uint32_t type);
    QStringList atomNames(uint32_t window, const char* property);
    uint32_t topLevelOf(uint32_t window);
    void sendToRoot(uint32_t window, uint32_t type, const uint32_t (&data)[5], int times = 1);
    void sync();

    xcb_connection_t* m_connection = nullptr;
    uint32_t m_root = 0;
};

class XSession;

// Starts the session's X server and window manager and connects to its display: null, with the
// reason, when any of it fails.
std::unique_ptr<XDisplay> openDesktop(XSession& session, QString* why);
