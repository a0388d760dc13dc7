// Held keys on a real X11 desktop: a key held down on a focused button presses it once, with
// every core busy, however late the X server's repeats reach the screens. Runs its own Xvfb and
// openbox, and the screens with their real message boxes in a child process.
#include <signal.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <memory>
#include <vector>

#include "harness/childprocess.h"
#include "harness/linecommands.h"
#include "harness/program.h"
#include "runtime/qtruntime.h"
#include "support/xdisplay.h"
#include "support/xsession.h"
#include "widgets/fonts.h"
#include "widgets/screenwindow.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// How long a key is held: several seconds of the X server's repeats.
constexpr unsigned long kHoldMs = 3000;
// How long the child's counts must stay the same before they are taken as final.
constexpr int kQuietMs = 500;

// Key symbols of the keys that press a focused button.
constexpr uint32_t kReturn = 0xff0d;
constexpr uint32_t kKeypadEnter = 0xff8d;
constexpr uint32_t kSpace = 0x20;

// The screens in a child process, with the program's own runtime, so that a formula shows a
// real modal message box that takes the focus. One command a line, one answer each:
//   show N                      shows screen N -> "shown"
//   type N FIELD TEXT           writes a field's text -> "typed"
//   focus N BUTTON              gives a button the focus, once its window is active -> "focused"
//   count                       -> "boxes B screens S", the boxes and screens shown so far
//   quit                        -> "bye"
class KeyChild : public QObject {
  public:
    KeyChild()
        : m_commands([this](const QByteArray& line) { m_commands.answer(answer(line.split(' '))); },
                     [] { QCoreApplication::exit(1); }) {  // the test has gone
        qApp->installEventFilter(this);
    }

    static int run(int argc, char** argv) {
        QApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        widgets::installFontSubstitutes();
        KeyChild child;
        return QApplication::exec();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            if (qobject_cast<QMessageBox*>(watched)) ++m_boxes;
            if (qobject_cast<widgets::ScreenWindow*>(watched)) ++m_screens;
        }
        return false;
    }

  private:
    QByteArray answer(const QList<QByteArray>& words) {
        const QByteArray& command = words.value(0);
        const int number = words.value(1).toInt();
        const bool known = number >= 1 && number <= description::kScreenCount;
        widgets::ScreenWindow* screen = known ? m_program.screen(number) : nullptr;
        const QString name = QString::fromLatin1(words.value(2));
        if (command == "show") {
            return known && m_program.open(number) ? "shown" : "error no such screen";
        }
        if (command == "type" && screen && screen->field(name)) {
            screen->field(name)->setText(QString::fromLatin1(words.value(3)));
            return "typed";
        }
        if (command == "focus" && screen && qobject_cast<QAbstractButton*>(screen->control(name))) {
            QWidget* button = screen->control(name);
            for (QDeadlineTimer deadline(15000); !deadline.hasExpired();) {
                if (!screen->isActiveWindow()) screen->activateWindow();
                if (screen->isActiveWindow() && QApplication::focusWidget() != button)
                    button->setFocus(Qt::OtherFocusReason);
                if (screen->isActiveWindow() && QApplication::focusWidget() == button)
                    return "focused";
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                QThread::msleep(5);
            }
            return "error the screen never became active";
        }
        if (command == "count")
            return "boxes " + QByteArray::number(m_boxes) + " screens " +
                   QByteArray::number(m_screens);
        if (command == "quit") {
            QCoreApplication::exit(0);
            return "bye";
        }
        return "error " + words.join(' ');
    }

    runtime::QtRuntime m_runtime;
    harness::Program m_program{m_runtime};
    harness::LineCommands m_commands;
    int m_boxes = 0;
    int m_screens = 0;
};

// A busy loop on every core, each a process of its own, stopped by its process id.
class Load {
  public:
    Load() {
        for (int i = 0; i < QThread::idealThreadCount(); ++i) {
            auto p = std::make_unique<QProcess>();
            harness::dieWithParent(*p, SIGKILL);
            p->start(QCoreApplication::applicationFilePath(), {u"--spin"_s});
            if (p->waitForStarted(10000)) m_spinners.push_back(std::move(p));
        }
    }
    ~Load() {
        for (auto& p : m_spinners) {
            p->kill();  // SIGKILL to its process id
            p->waitForFinished(5000);
        }
    }
    int size() const { return int(m_spinners.size()); }

  private:
    std::vector<std::unique_ptr<QProcess>> m_spinners;
};

[[noreturn]] void spin() {
    [[maybe_unused]] volatile unsigned long sink = 0;  // stores the compiler must keep
    for (unsigned long n = 0;; ++n) sink = n;
}

}  // namespace

class DesktopKeysTest : public QObject {
    Q_OBJECT

    XSession m_session;
    std::unique_ptr<XDisplay> m_x;

    // The child's counts once it has handled every key event: asked until they stay the same
    // for a while (the answers come from its event loop, between the events it handles).
    static QByteArray settledCount(harness::ChildProcess& child) {
        QByteArray last;
        QDeadlineTimer unchanged(kQuietMs);
        for (QDeadlineTimer deadline(20000); !deadline.hasExpired();) {
            const QByteArray now = child.ask("count");
            if (!child.error().isEmpty()) return "error " + child.error().toLatin1();
            if (now != last) unchanged.setRemainingTime(kQuietMs);
            if (now == last && unchanged.hasExpired()) return now;
            last = now;
        }
        return "error the counts never settled: " + last;
    }

  private slots:
    void initTestCase() {
        QString why;
        m_x = openDesktop(m_session, &why);
        QVERIFY2(m_x, qPrintable(why));
    }

    void cleanupTestCase() {
        m_x.reset();
        m_session.stop();
    }

    void keyPressesTheFocusedButtonOnce_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<uint>("keysym");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QByteArray>("expected");
        // A formula button shows one box; the index's first button one change of screen.
        const QByteArray box = "boxes 1 screens 1";
        const QByteArray navigation = "boxes 0 screens 2";
        const struct {
            const char* name;
            uint keysym;
        } keys[] = {{"Return", kReturn}, {"keypad Enter", kKeypadEnter}, {"Space", kSpace}};
        for (const auto& k : keys) {
            for (bool held : {true, false}) {
                const char* how = held ? "held" : "tapped";
                QTest::addRow("%s %s on a formula button", k.name, how)
                    << 3 << QByteArray("Command2") << k.keysym << held << box;
                QTest::addRow("%s %s on the index", k.name, how)
                    << 2 << QByteArray("Command1") << k.keysym << held << navigation;
            }
        }
    }

    // The key goes down on the X server, stays there while its repeats arrive, and comes up.
    void keyPressesTheFocusedButtonOnce() {
        QFETCH(int, screen);
        QFETCH(QByteArray, button);
        QFETCH(uint, keysym);
        QFETCH(bool, held);
        QFETCH(QByteArray, expected);
        const uint8_t code = m_x->keycode(keysym);
        QVERIFY2(code, "the X server's keyboard has no such key");

        Load load;
        QVERIFY2(load.size() == QThread::idealThreadCount(), "the busy loops did not start");
        harness::ChildProcess child(QCoreApplication::applicationFilePath(), {u"--keys"_s},
                                    m_session.environment());
        const QByteArray number = QByteArray::number(screen);
        QCOMPARE(child.ask("show " + number), QByteArray("shown"));
        if (screen == 3) {  // RE = Text2 / Text3
            QCOMPARE(child.ask("type 3 Text2 1"), QByteArray("typed"));
            QCOMPARE(child.ask("type 3 Text3 4"), QByteArray("typed"));
        }
        QCOMPARE(child.ask("focus " + number + ' ' + button), QByteArray("focused"));

        m_x->key(code, true);
        if (held) QThread::msleep(kHoldMs);  // the hold itself: the X server repeats meanwhile
        m_x->key(code, false);
        const QByteArray counted = settledCount(child);
        qInfo("%s", counted.constData());
        QCOMPARE(counted, expected);
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "--keys") == 0) return KeyChild::run(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--spin") == 0) spin();
    QCoreApplication app(argc, argv);
    DesktopKeysTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_keys.moc"
