// The screens' windows on a real X11 desktop: where each lands, whether a drag moves it, and
// what the window manager's close does. Runs its own Xvfb and openbox.
#include <signal.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <cmath>
#include <memory>
#include <optional>

#include "harness/childprocess.h"
#include "screens/catalogue.h"
#include "support/cases.h"
#include "support/programcopy.h"
#include "support/screenchild.h"
#include "support/xdisplay.h"
#include "support/xsession.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The screens that keep the close box, and those the user may drag.
const QList<int> kCloseBox{1, 10, 14};
const QList<int> kMovable{5, 6, 12, 13, 14, 15};
const QPoint kDragBy(40, 30);

// A window as the X server has it once the program and the window manager are done with it.
struct Placed {
    QPoint client;
    QRect frame;
};

int pixels(int twips) {
    return int(std::lround(twips / 15.0));
}

QString text(QPoint p) {
    return u"%1,%2"_s.arg(p.x()).arg(p.y());
}

QString text(const Placed& p) {
    return u"client %1, frame %2 %3x%4"_s.arg(text(p.client), text(p.frame.topLeft()))
        .arg(p.frame.width())
        .arg(p.frame.height());
}

bool near(QPoint a, QPoint b) {
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

// One step of the tour: a click on a screen's button and the screen it shows.
struct TourStep {
    int from;
    const char* button;
    int to;
};

// Every screen shown by navigation, the first time and again, each by its own button.
const TourStep kTour[] = {
    {1, "Command1", 2},   {2, "Command1", 3},   {3, "Command1", 2},  {2, "Command2", 4},
    {4, "Command6", 12},  {12, "Command1", 2},  {2, "Command3", 5},  {5, "Command7", 13},
    {13, "Command8", 14}, {14, "Command2", 13}, {13, "Command1", 5}, {5, "Command1", 2},
    {2, "Command4", 6},   {6, "Command1", 2},   {2, "Command5", 7},  {7, "Command1", 2},
    {2, "Command6", 8},   {8, "Command1", 2},   {2, "Command7", 9},  {9, "Command1", 2},
    {2, "Command8", 10},  {10, "Command1", 2},  {2, "Command9", 11}, {11, "Command1", 2},
    {2, "Command10", 1},  {1, "Command3", 15},  {15, "Command1", 1},
};

}  // namespace

class DesktopWindowsTest : public QObject {
    Q_OBJECT

    XSession m_session;
    std::unique_ptr<XDisplay> m_x;
    QRect m_desk;

    static std::unique_ptr<harness::ChildProcess> screenProcess(const XSession& session) {
        return std::make_unique<harness::ChildProcess>(QCoreApplication::applicationFilePath(),
                                                       QStringList{u"--screens"_s},
                                                       session.environment());
    }

    std::optional<Placed> settle(harness::ChildProcess* program, quint32 window, QString* why) {
        return settle(*m_x, true, program, window, why);
    }
    // Waits until the window is framed (or, with no window manager, mapped) and neither the
    // window manager nor the program moves it any more: each round lets the program handle all
    // it was sent, then the window manager, until a round changes nothing. `program` is null
    // for a program that takes no commands, which then gets a short quiet time instead.
    static std::optional<Placed> settle(XDisplay& x, bool managed, harness::ChildProcess* program,
                                        quint32 window, QString* why) {
        QDeadlineTimer framed(15000);
        while (managed ? !x.isFramed(window) || x.frameExtents(window).isNull()
                       : !x.isViewable(window)) {
            if (framed.hasExpired()) {
                *why = u"window %1 was not %2 in 15 s"_s.arg(window).arg(
                    managed ? "framed by the window manager" : "mapped");
                return std::nullopt;
            }
            QThread::msleep(5);
        }
        std::optional<Placed> last;
        for (int round = 0, unchanged = 0; round < 40; ++round) {
            if (program) {
                if (program->ask("sync") != "synced") {
                    *why = program->error();
                    return std::nullopt;
                }
            } else {
                QThread::msleep(50);
            }
            if (managed && !x.windowManagerSync(10000)) {
                *why = u"the window manager did not answer in 10 s"_s;
                return std::nullopt;
            }
            const Placed now{x.clientPlace(window), x.frameRect(window)};
            unchanged = (last && last->client == now.client && last->frame == now.frame)
                            ? unchanged + 1
                            : 0;
            last = now;
            if (unchanged >= (program ? 1 : 3)) return last;
        }
        *why = u"window %1 never came to rest: last %2"_s.arg(window).arg(text(*last));
        return std::nullopt;
    }

    // Where a screen's client area belongs once its window is framed: the stored place, or the
    // whole window, frame included, in the middle of the desktop. None for system default.
    static std::optional<QPoint> expectedPlace(int screen, const Placed& placed, QRect desk) {
        const description::WindowDesc d = screens::screen(screen).desc.window;
        switch (d.startUp) {
            case description::StartUp::Manual:
                return QPoint(pixels(d.storedLeft), pixels(d.storedTop));
            case description::StartUp::Centred: {
                const QPoint inFrame = placed.client - placed.frame.topLeft();
                const QSize whole = placed.frame.size();
                return QPoint(desk.x() + int(std::floor((desk.width() - whole.width()) / 2.0)),
                              desk.y() + int(std::floor((desk.height() - whole.height()) / 2.0))) +
                       inFrame;
            }
            case description::StartUp::SystemDefault:
                break;
        }
        return std::nullopt;
    }

    // Checks a settled screen's place and prints it.
    void checkPlace(int screen, const Placed& placed, const QString& how) {
        checkPlace(screen, placed, how, m_desk);
    }
    static void checkPlace(int screen, const Placed& placed, const QString& how, QRect desk) {
        const std::optional<QPoint> expected = expectedPlace(screen, placed, desk);
        qInfo("Form%d %s: %s; expected client %s", screen, qPrintable(how),
              qPrintable(text(placed)),
              expected ? qPrintable(text(*expected)) : "anywhere wholly on the desktop");
        if (expected) {
            QVERIFY2(near(placed.client, *expected),
                     qPrintable(u"Form%1 %2: client area at %3, expected %4"_s.arg(screen).arg(
                         how, text(placed.client), text(*expected))));
        } else {
            QVERIFY2(desk.contains(placed.frame),
                     qPrintable(u"Form%1 %2: %3 lies off the desktop"_s.arg(screen).arg(
                         how, text(placed))));
        }
    }

    // A press on the title bar, left of the middle where no box lies, then a drag.
    void dragByTitleBar(const Placed& placed) {
        const int titleHeight = placed.client.y() - placed.frame.y();
        const int x = qBound(m_desk.left() + 10, placed.frame.x() + placed.frame.width() / 3,
                             m_desk.right() - 10);
        const QPoint grip(x, qMax(m_desk.top() + 1, placed.frame.y() + titleHeight / 2));
        QVERIFY2(grip.y() < placed.client.y(), "the title bar lies above the desktop");
        m_x->drag(grip, kDragBy);
    }

    // Lets the window manager pass a close on and the program take it.
    bool settledAfterClose(harness::ChildProcess& p) {
        return p.ask("sync") == "synced" && m_x->windowManagerSync(10000) &&
               p.ask("sync") == "synced";
    }

    QByteArray stateOf(harness::ChildProcess& p) {
        const QByteArray state = p.ask("state");
        if (!p.error().isEmpty()) qWarning("%s", qPrintable(p.error()));
        return state;
    }

  private slots:
    void initTestCase() {
        QString why;
        m_x = openDesktop(m_session, &why);
        QVERIFY2(m_x, qPrintable(why));
        m_desk = m_x->workArea();
        QCOMPARE(m_desk, QRect(0, 0, 1024, 768));
    }

    void cleanupTestCase() {
        m_x.reset();
        m_session.stop();
    }

    void firstWindow_data() {
        QTest::addColumn<int>("screen");
        for (int n = 1; n <= description::kScreenCount; ++n) QTest::addRow("Form%d", n) << n;
    }

    // Each screen as the first window its process maps: its place, a drag by its title bar,
    // and the window manager's close.
    void firstWindow() {
        QFETCH(int, screen);
        auto program = screenProcess(m_session);
        const QByteArray answer =
            program->ask(screen == 1 ? QByteArray("start") : "show " + QByteArray::number(screen));
        const quint32 window = ScreenChild::windowIn(answer);
        QVERIFY2(window, qPrintable(program->error() + QString::fromLatin1(answer)));
        QString why;
        std::optional<Placed> placed = settle(program.get(), window, &why);
        QVERIFY2(placed, qPrintable(why));
        checkPlace(screen, *placed, u"as first window"_s);
        if (QTest::currentTestFailed()) return;

        dragByTitleBar(*placed);
        const std::optional<Placed> dragged = settle(program.get(), window, &why);
        QVERIFY2(dragged, qPrintable(why));
        const QPoint expected = placed->client + (kMovable.contains(screen) ? kDragBy : QPoint());
        qInfo("Form%d dragged by %s: %s", screen, qPrintable(text(kDragBy)),
              qPrintable(text(*dragged)));
        QVERIFY2(near(dragged->client, expected),
                 qPrintable(u"Form%1 %2: dragged from %3, now at %4, expected %5"_s.arg(screen).arg(
                     kMovable.contains(screen) ? "moves" : "may not be moved", text(placed->client),
                     text(dragged->client), text(expected))));

        // The close box: the window manager may show one on every screen; closing by it
        // discards only Form1, Form10 and Form14, and does nothing to the others.
        const bool closeBox = kCloseBox.contains(screen);
        const bool shown = m_x->allowedActions(window).contains(u"_NET_WM_ACTION_CLOSE"_s);
        qInfo("Form%d: the window manager shows %s close box", screen, shown ? "a" : "no");
        QVERIFY2(shown || !closeBox, "the window manager shows no close box");
        m_x->closeByWindowManager(window);
        QVERIFY(settledAfterClose(*program));
        if (closeBox) {
            // The instance goes, and with nothing else left the program ends.
            QCOMPARE(stateOf(*program), QByteArray("state ended=1 existing= visible=0"));
            QVERIFY(!m_x->isViewable(window));
            return;
        }
        const QByteArray untouched = "state ended=0 existing=" + QByteArray::number(screen) +
                                     " visible=" + QByteArray::number(screen);
        QCOMPARE(stateOf(*program), untouched);
        QVERIFY(m_x->isViewable(window));
        QCOMPARE(m_x->clientPlace(window), dragged->client);
        // A close command that reaches the window all the same changes nothing either.
        m_x->sendDeleteWindow(window);
        QVERIFY(settledAfterClose(*program));
        QCOMPARE(stateOf(*program), untouched);
        QVERIFY(m_x->isViewable(window));
    }

    // Every screen shown by navigation, created by it or shown again: each at its place.
    void shownByNavigation() {
        auto program = screenProcess(m_session);
        quint32 window = ScreenChild::windowIn(program->ask("start"));
        QVERIFY2(window, qPrintable(program->error()));
        QString why;
        QVERIFY2(settle(program.get(), window, &why), qPrintable(why));  // seen before a click
        QStringList jumps;
        for (const TourStep& step : kTour) {
            const QByteArray answer = program->ask(
                QByteArray("click ") + QByteArray::number(step.from) + ' ' + step.button);
            QCOMPARE(answer.split(' ').value(1).toInt(), step.to);
            window = ScreenChild::windowIn(answer);
            const std::optional<Placed> placed = settle(program.get(), window, &why);
            QVERIFY2(placed, qPrintable(why));
            const QString how = u"after Form%1 %2"_s.arg(step.from).arg(step.button);
            checkPlace(step.to, *placed, how);
            if (QTest::currentTestFailed()) return;
            // Mapped where it settles: only the first window of a run waits for its frame.
            const QByteArray mapped = program->ask("mapped " + QByteArray::number(step.to));
            qInfo("Form%d %s: %s", step.to, qPrintable(how), mapped.constData());
            if (mapped != "mapped " + text(placed->client).toLatin1())
                jumps.append(u"Form%1 %2: %3, settled at %4"_s.arg(step.to).arg(
                    how, QString::fromLatin1(mapped), text(placed->client)));
        }
        QVERIFY2(jumps.isEmpty(), qPrintable(jumps.join(u"; "_s)));
    }

    // A movable screen dragged, hidden by navigation and shown again stands where the user left
    // it, whatever its start-up position.
    void movedScreenShownAgainStandsWhereLeft_data() {
        QTest::addColumn<int>("screen");
        for (int screen : kMovable) QTest::addRow("Form%d", screen) << screen;
    }
    void movedScreenShownAgainStandsWhereLeft() {
        QFETCH(int, screen);
        auto program = screenProcess(m_session);
        QVERIFY2(ScreenChild::windowIn(program->ask("start")), qPrintable(program->error()));
        // Clicks a button and answers the window shown, checking it is the screen expected.
        auto click = [&](int from, const QString& button, int expected = 0) -> quint32 {
            const QByteArray answer =
                program->ask("click " + QByteArray::number(from) + ' ' + button.toLatin1());
            const int shown = answer.split(' ').value(1).toInt();
            if (expected && shown != expected) {
                qWarning("Form%d %s showed %s", from, qPrintable(button), answer.constData());
                return 0;
            }
            return ScreenChild::windowIn(answer);
        };
        const Path road = roadTo(screen);
        quint32 window = 0;
        for (const auto& [from, button] : road) window = click(from, button);
        QString why;
        const std::optional<Placed> placed = settle(program.get(), window, &why);
        QVERIFY2(placed, qPrintable(why));
        dragByTitleBar(*placed);
        const std::optional<Placed> dragged = settle(program.get(), window, &why);
        QVERIFY2(dragged, qPrintable(why));
        QVERIFY2(near(dragged->client, placed->client + kDragBy),
                 qPrintable(u"Form%1 was not dragged: from %2 to %3"_s.arg(screen).arg(
                     text(placed->client), text(dragged->client))));

        // Away by its back button, and back by the road from there.
        const QHash<int, QString> back{{5, "Command1"},  {6, "Command1"},  {12, "Command1"},
                                       {13, "Command1"}, {14, "Command2"}, {15, "Command1"}};
        const QByteArray away = program->ask("click " + QByteArray::number(screen) + ' ' +
                                             back.value(screen).toLatin1());
        const int there = away.split(' ').value(1).toInt();
        QVERIFY2(there && there != screen, away.constData());
        const auto from = std::find_if(road.begin(), road.end(),
                                       [there](const Step& s) { return s.first == there; });
        QVERIFY2(from != road.end(), away.constData());
        for (auto step = from; step != road.end(); ++step)
            window =
                click(step->first, step->second, step + 1 == road.end() ? screen : step[1].first);
        QVERIFY(window);
        const std::optional<Placed> again = settle(program.get(), window, &why);
        QVERIFY2(again, qPrintable(why));
        qInfo("Form%d placed at %s, dragged to %s, shown again at %s", screen,
              qPrintable(text(placed->client)), qPrintable(text(dragged->client)),
              qPrintable(text(again->client)));
        QVERIFY2(near(again->client, dragged->client),
                 qPrintable(u"Form%1 left at %2 came back at %3"_s.arg(screen).arg(
                     text(dragged->client), text(again->client))));
    }

    // The window manager offers to minimise every screen: one without a minimise box comes
    // back at once, at its place, so that the desktop never stays empty; Form14 has the box and
    // stays minimised.
    void minimisedScreenComesBack_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("byState");
        for (int n = 1; n <= description::kScreenCount; ++n) {
            QTest::addRow("Form%d, _NET_WM_STATE_HIDDEN", n) << n << true;
            QTest::addRow("Form%d, WM_CHANGE_STATE iconic", n) << n << false;
        }
    }
    void minimisedScreenComesBack() {
        QFETCH(int, screen);
        QFETCH(bool, byState);
        auto program = screenProcess(m_session);
        const quint32 window = ScreenChild::windowIn(
            program->ask(screen == 1 ? QByteArray("start") : "show " + QByteArray::number(screen)));
        QVERIFY2(window, qPrintable(program->error()));
        QString why;
        const std::optional<Placed> placed = settle(program.get(), window, &why);
        QVERIFY2(placed, qPrintable(why));

        // Held still until the window manager has minimised it, so that the test sees it did.
        const pid_t pid = pid_t(program->processId());
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        auto resume = qScopeGuard([pid] { ::kill(pid, SIGCONT); });
        m_x->minimise(window, byState);
        QVERIFY2(m_x->windowManagerSync(10000), "the window manager did not answer in 10 s");
        QVERIFY2(!m_x->isViewable(window), "the window manager did not minimise the screen");
        ::kill(pid, SIGCONT);
        resume.dismiss();

        const QByteArray state = "state ended=0 existing=" + QByteArray::number(screen) +
                                 " visible=" + QByteArray::number(screen);
        if (screen == 14) {
            QVERIFY(settledAfterClose(*program));
            QVERIFY2(!m_x->isViewable(window), "Form14 came back from being minimised");
            QVERIFY(m_x->states(window).contains(u"_NET_WM_STATE_HIDDEN"_s));
            QCOMPARE(stateOf(*program), state);
            return;
        }
        for (QDeadlineTimer back(5000); !m_x->isViewable(window);) {
            QVERIFY2(!back.hasExpired(), "the screen stayed minimised for 5 s");
            QVERIFY(settledAfterClose(*program));
        }
        const std::optional<Placed> again = settle(program.get(), window, &why);
        QVERIFY2(again, qPrintable(why));
        qInfo("Form%d minimised at %s, back at %s", screen, qPrintable(text(*placed)),
              qPrintable(text(*again)));
        QCOMPARE(again->client, placed->client);
        QCOMPARE(again->frame, placed->frame);
        QVERIFY(!m_x->states(window).contains(u"_NET_WM_STATE_HIDDEN"_s));
        QCOMPARE(stateOf(*program), state);
    }

    // With no window manager there is no frame: a centred screen centres its client area.
    void withoutWindowManager() {
        XSession bare;
        QString why;
        if (!bare.start(&why, false))
            QFAIL(qPrintable(u"No X server for the desktop tests: "_s + why));
        XDisplay x(bare.display());
        QVERIFY(x.isConnected());
        const QRect desk = x.workArea();
        for (int screen = 1; screen <= description::kScreenCount; ++screen) {
            auto program = screenProcess(bare);
            const quint32 window =
                ScreenChild::windowIn(program->ask("show " + QByteArray::number(screen)));
            QVERIFY2(window, qPrintable(program->error()));
            const std::optional<Placed> placed = settle(x, false, program.get(), window, &why);
            QVERIFY2(placed, qPrintable(why));
            QCOMPARE(placed->frame.topLeft(), placed->client);
            checkPlace(screen, *placed, u"without a window manager"_s, desk);
            if (QTest::currentTestFailed()) return;
        }
    }

    // Two close requests in one batch, as a taskbar sends them when Close is used twice, for
    // each screen with a close box: the real program ends, once and normally.
    void twoClosesInOneBatchEndTheProgramOnce_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("windowManager");
        QTest::addColumn<bool>("throughWindowManager");
        for (int screen : kCloseBox) {
            QTest::addRow("Form%d, WM_DELETE_WINDOW twice, no window manager", screen)
                << screen << false << false;
            QTest::addRow("Form%d, WM_DELETE_WINDOW twice", screen) << screen << true << false;
            QTest::addRow("Form%d, _NET_CLOSE_WINDOW twice", screen) << screen << true << true;
        }
    }
    void twoClosesInOneBatchEndTheProgramOnce() {
        QFETCH(int, screen);
        QFETCH(bool, windowManager);
        QFETCH(bool, throughWindowManager);
        XSession bare;
        std::unique_ptr<XDisplay> bareX;
        if (!windowManager) {
            QString why;
            if (!bare.start(&why, false))
                QFAIL(qPrintable(u"No X server for the desktop tests: "_s + why));
            bareX = std::make_unique<XDisplay>(bare.display());
            QVERIFY(bareX->isConnected());
        }
        XDisplay& x = windowManager ? *m_x : *bareX;
        ProgramCopy program({}, {.base = (windowManager ? m_session : bare).environment()});
        QCOMPARE(program.ask(u"wait-window"_s), u"Form1"_s);
        const QHash<int, QStringList> road{
            {1, {}},
            {10, {"click Form1 Command1", "dismiss", "click Form2 Command8"}},
            {14,
             {"click Form1 Command1", "dismiss", "click Form2 Command3", "click Form5 Command7",
              "click Form13 Command8"}},
        };
        for (const QString& command : road.value(screen)) {
            const QString answer = program.ask(command);
            QVERIFY2(answer == u"clicked"_s || answer.startsWith(u"dismissed "),
                     qPrintable(command + u": "_s + answer));
        }
        QCOMPARE(program.ask(u"windows"_s), u"Form%1"_s.arg(screen));

        // The screen's window: the one viewable window of the program, of the screen's size.
        const description::WindowDesc d = screens::screen(screen).desc.window;
        const QSize size(pixels(d.clientWidth), pixels(d.clientHeight));
        quint32 window = 0;
        for (QDeadlineTimer deadline(15000); !window && !deadline.hasExpired();) {
            const QList<uint32_t> shown = x.viewableWindowsOf(int(program.processId()));
            if (shown.size() == 1 && x.clientSize(shown.first()) == size &&
                (!windowManager || x.isFramed(shown.first())))
                window = shown.first();
            else
                QThread::msleep(5);
        }
        QVERIFY2(window, qPrintable(u"Form%1 was not mapped in 15 s"_s.arg(screen)));
        // Held still while both requests come, as on a busy machine, so that it reads them in
        // one go.
        const pid_t pid = pid_t(program.processId());
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        const auto resume = qScopeGuard([pid] { ::kill(pid, SIGCONT); });
        if (throughWindowManager) {
            x.closeByWindowManager(window, 2);
            QVERIFY2(x.windowManagerSync(10000), "the window manager did not answer in 10 s");
        } else {
            x.sendDeleteWindow(window, 2);
        }
        ::kill(pid, SIGCONT);
        QVERIFY2(program.waitForEnd(10000), "the program did not end within 10 s");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // The program itself: the welcome screen at its place, and its close box ends the run.
    void programEndsByTheWelcomeCloseBox() {
        QProcess program;
        harness::dieWithParent(program, SIGTERM);
        program.setProgram(QStringLiteral(QUELBRIN_PROGRAM));
        program.setProcessEnvironment(m_session.environment());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start();
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
        quint32 window = 0;
        QDeadlineTimer deadline(20000);
        while (!window && !deadline.hasExpired()) {
            for (const auto& [id, pid] : m_x->managedWindows())
                if (pid == program.processId()) window = id;
            if (!window) QThread::msleep(10);
        }
        QVERIFY2(window, "the program showed no window in 20 s");
        // This program takes no commands, so it is given time: it must come to rest at its
        // place within 10 s.
        QString why;
        std::optional<Placed> placed;
        for (QDeadlineTimer rest(10000); !rest.hasExpired();) {
            placed = settle(nullptr, window, &why);
            if (!placed || near(placed->client, *expectedPlace(1, *placed, m_desk))) break;
        }
        QVERIFY2(placed, qPrintable(why));
        checkPlace(1, *placed, u"in the program"_s);
        m_x->closeByWindowManager(window);
        QVERIFY2(program.waitForFinished(10000), "the program did not end within 10 s");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "--screens") == 0) return ScreenChild::run(argc, argv);
    QCoreApplication app(argc, argv);
    DesktopWindowsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_windows.moc"
