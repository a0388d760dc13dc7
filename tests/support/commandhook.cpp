// Linked only into the tests' copy of the program start: it reads one command a line on standard
// input, drives the real screens with real clicks and answers one line on standard output.
//   wait-window               the visible windows, once the first one has been painted
//   windows                   the visible windows by objectName, sorted, or "none"
//   click SCREEN BUTTON       a mouse click on a button of a visible screen
//   type SCREEN FIELD TEXT    a click into a field of a visible screen, then the text key by key
//   dismiss                   a click on OK of the modal message box; answers with its text
//   close SCREEN              a close request through the screen's window, as a window manager's
//   grab PATH                 saves the one visible window's picture as an uncompressed PNG
//   drop SCREEN IMAGE PATH    drags a local file onto an image and drops it: dropped or refused
// Standard input closed ends the copy with code 3, so that it never outlives its test.
#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include "harness/linecommands.h"
#include "harness/paintwatch.h"
#include "harness/program.h"

using namespace Qt::StringLiterals;

namespace {

class CommandHook : public QObject {
  public:
    explicit CommandHook(QObject* parent) : QObject(parent) {
        m_paint.whenPainted([this] { firstPaintDone(); });
    }

    // Reads standard input once the event loop runs.
    void listen() {
        const auto command = [this](const QByteArray& line) {
            // Each command runs from the event loop, so that a command given while a modal box
            // waits (dismiss) runs inside that box's loop.
            QMetaObject::invokeMethod(
                this, [this, text = QString::fromUtf8(line).trimmed()] { run(text); },
                Qt::QueuedConnection);
        };
        new harness::LineCommands(
            command, [] { std::_Exit(3); }, this);
    }

  private:
    void firstPaintDone() {
        m_firstPaintDone = true;
        for (; m_waiting > 0; --m_waiting) answer(windows());
    }

    void run(const QString& line) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        const QString command = words.value(0);
        if (command == u"wait-window") {
            if (m_firstPaintDone)
                answer(windows());
            else
                ++m_waiting;
        } else if (command == u"windows") {
            answer(windows());
        } else if (command == u"click" && words.size() == 3) {
            click(words[1], words[2]);
        } else if (command == u"type" && words.size() >= 4) {
            type(words[1], words[2], line.section(u' ', 3, -1, QString::SectionSkipEmpty));
        } else if (command == u"dismiss") {
            dismiss();
        } else if (command == u"close" && words.size() == 2) {
            close(words[1]);
        } else if (command == u"drop" && words.size() >= 4) {
            drop(words[1], words[2], line.section(u' ', 3, -1, QString::SectionSkipEmpty));
        } else if (command == u"grab" && words.size() >= 2) {
            grab(line.section(u' ', 1, -1, QString::SectionSkipEmpty));
        } else {
            answer(u"error: unknown command "_s + line);
        }
    }

    static QWidgetList visibleWindows() {
        QWidgetList shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) shown.append(w);
        return shown;
    }

    static QString windows() {
        QStringList names;
        for (QWidget* w : visibleWindows())
            names.append(w->objectName().isEmpty()
                             ? QString::fromLatin1(w->metaObject()->className())
                             : w->objectName());
        std::sort(names.begin(), names.end());
        return names.isEmpty() ? u"none"_s : names.join(u' ');
    }

    static QWidget* visibleScreen(const QString& name) {
        for (QWidget* w : visibleWindows())
            if (w->objectName() == name) return w;
        return nullptr;
    }

    template <class Control>
    Control* find(const QString& screenName, const QString& name) {
        QWidget* screen = visibleScreen(screenName);
        Control* control = screen ? screen->findChild<Control*>(name) : nullptr;
        if (!screen)
            answer(u"error: no visible screen "_s + screenName);
        else if (!control)
            answer(u"error: no "_s + name + u" on "_s + screenName);
        return control;
    }

    void click(const QString& screen, const QString& name) {
        auto* button = find<QAbstractButton>(screen, name);
        if (!button) return;
        // Answered first: the click may open a modal box and return only once it is dismissed.
        answer(u"clicked"_s);
        harness::click(button);
    }

    void type(const QString& screen, const QString& name, const QString& text) {
        auto* field = find<QLineEdit>(screen, name);
        if (!field) return;
        harness::click(field);
        QTest::keyClicks(field, text);
        answer(u"typed"_s);
    }

    void dismiss() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr;
        if (!ok) return answer(u"error: no message box"_s);
        const QString text = box->text().replace(u'\n', u"\\n"_s);
        harness::click(ok);
        answer(u"dismissed "_s + text);
    }

    void close(const QString& name) {
        QWidget* screen = visibleScreen(name);
        if (!screen || !screen->windowHandle())
            return answer(u"error: no visible screen "_s + name);
        answer(u"closing"_s);
        // The request a window manager sends: the window decides whether it goes.
        screen->windowHandle()->close();
    }

    void drop(const QString& screen, const QString& name, const QString& path) {
        auto* image = find<QWidget>(screen, name);
        if (!image) return;
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = image->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(image, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        if (enter.isAccepted()) QApplication::sendEvent(image, &drop);
        // Painted before the answer, so that what the drop costs the next paint is paid here.
        image->repaint();
        answer(enter.isAccepted() && drop.isAccepted() ? u"dropped"_s : u"refused"_s);
    }

    void grab(const QString& path) {
        const QWidgetList shown = visibleWindows();
        const bool saved = shown.size() == 1 && shown.first()->grab().save(path, "PNG", 100);
        answer(saved ? u"saved"_s : u"error: not saved"_s);
    }

    static void answer(const QString& text) { harness::LineCommands::answer(text.toUtf8()); }

    harness::PaintWatch m_paint;  // the first window's paint
    bool m_firstPaintDone = false;
    int m_waiting = 0;
};

void installHook() {
    QCoreApplication* app = QCoreApplication::instance();
    auto* hook = new CommandHook(app);
    QMetaObject::invokeMethod(hook, &CommandHook::listen, Qt::QueuedConnection);
}

}  // namespace

// Runs inside the QApplication constructor, before main shows anything.
Q_COREAPP_STARTUP_FUNCTION(installHook)
