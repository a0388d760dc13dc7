// The screen registry and the navigation between the fifteen screens.
#include <QAbstractButton>
#include <QRandomGenerator>
#include <QTest>

#include "shell/notice.h"
#include "support/cases.h"
#include "support/driver.h"
#include "support/testmain.h"

using namespace Qt::Literals::StringLiterals;

class NavigationTest : public QObject {
    Q_OBJECT
  private slots:
    void startShowsOnlyWelcome() {
        Driver d;
        QCOMPARE(d.registry().existing(), std::vector<int>{1});
        QVERIFY(d.screen(1)->isVisible());
        QCOMPARE(d.screen(1)->focusWidget()->objectName(), u"Command1"_s);
        QVERIFY(d.runtime.events.isEmpty());
    }

    void everyRowOfTheTable_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("to");
        QTest::newRow("welcome ENTER") << 1 << "Command1" << 2;
        QTest::newRow("welcome Credits") << 1 << "Command3" << 15;
        for (int n = 1; n <= 9; ++n)
            QTest::addRow("index group %d", n) << 2 << u"Command%1"_s.arg(n) << n + 2;
        QTest::newRow("index house") << 2 << "Command10" << 1;
        for (int n = 3; n <= 11; ++n) QTest::addRow("Form%d back", n) << n << "Command1" << 2;
        QTest::newRow("Form4 next") << 4 << "Command6" << 12;
        QTest::newRow("Form12 back to index") << 12 << "Command1" << 2;
        QTest::newRow("Form5 next") << 5 << "Command7" << 13;
        QTest::newRow("Form13 back") << 13 << "Command1" << 5;
        QTest::newRow("Form13 next") << 13 << "Command8" << 14;
        QTest::newRow("Form14 back") << 14 << "Command2" << 13;
        QTest::newRow("credits Home") << 15 << "Command1" << 1;
    }
    void everyRowOfTheTable() {
        QFETCH(int, from);
        QFETCH(QString, button);
        QFETCH(int, to);
        Driver d;
        walk(d, roadTo(from));
        QCOMPARE(d.visibleScreen(), from);
        d.click(from, button);
        QCOMPARE(d.visibleScreen(), to);
        QVERIFY(!d.screen(from)->isVisible());
        QVERIFY(!d.runtime.ended);
    }

    void enterShowsTheNoticeEveryTimeAndCreatesTheIndexOnce() {
        Driver d;
        widgets::ScreenWindow* index = nullptr;
        for (int round = 0; round < 3; ++round) {
            // The index does not exist yet the first time the notice is up.
            bool indexExistedDuringNotice = true;
            d.runtime.whileBoxIsUp = [&] { indexExistedDuringNotice = d.screen(2) != nullptr; };
            d.click(1, "Command1");
            const auto events = d.runtime.take();
            QCOMPARE(events.size(), 1);
            QCOMPARE(events[0].kind, harness::RecordingRuntime::Event::Kind::Message);
            QCOMPARE(events[0].text, shell::resolutionNotice());
            if (round == 0) {
                QVERIFY(!indexExistedDuringNotice);
                index = d.screen(2);
            }
            QCOMPARE(d.screen(2), index);
            QCOMPARE(d.visibleScreen(), 2);
            d.click(2, "Command10");
            QCOMPARE(d.visibleScreen(), 1);
        }
        QCOMPARE(shell::resolutionNotice().size(), 154);
    }

    void leavingAndComingBackKeepsTheInstance() {
        Driver d;
        walk(d, roadTo(4));
        widgets::ScreenWindow* form4 = d.screen(4);
        d.click(4, "Command6");
        d.click(12, "Command1");
        QCOMPARE(d.visibleScreen(), 2);
        QVERIFY(!form4->isVisible());
        d.click(2, "Command2");
        QCOMPARE(d.screen(4), form4);
        QCOMPARE(d.visibleScreen(), 4);
    }

    void liquidityChainGoesOnAndBack() {
        Driver d;
        walk(d, roadTo(14));
        QCOMPARE(d.visibleScreen(), 14);
        d.click(14, "Command2");
        QCOMPARE(d.visibleScreen(), 13);
        d.click(13, "Command1");
        QCOMPARE(d.visibleScreen(), 5);
        d.click(5, "Command1");
        QCOMPARE(d.visibleScreen(), 2);
    }

    void exitEndsAtOnceWhateverExists() {
        Driver d;
        walk(d, roadTo(14));
        walk(d, {{14, "Command2"}, {13, "Command1"}, {5, "Command1"}, {2, "Command10"}});
        QVERIFY(d.registry().existing().size() > 3);
        d.runtime.take();
        d.click(1, "Command2");
        QVERIFY(d.runtime.ended);
        QCOMPARE(d.runtime.events.size(), 1);  // no question asked
    }

    void closeBoxOfWelcomeJustAfterStartEnds() {
        Driver d;
        QVERIFY(!d.screen(1)->close());  // the window system's close
        QVERIFY(d.runtime.ended);
        QVERIFY(d.registry().instance(1) == nullptr);
    }

    void closeBoxDiscardsTheInstanceAndNeverLeavesNothingOnScreen_data() {
        QTest::addColumn<int>("screen");
        QTest::newRow("Form10") << 10;
        QTest::newRow("Form14") << 14;
    }
    void closeBoxDiscardsTheInstanceAndNeverLeavesNothingOnScreen() {
        QFETCH(int, screen);
        Driver d;
        walk(d, roadTo(screen));
        d.screen(screen)->close();
        QCOMPARE(d.registry().instance(screen), nullptr);
        QVERIFY(d.runtime.ended);  // every other screen was hidden
    }

    void screensWithoutCloseBoxIgnoreTheCloseCommand() {
        Driver d;
        walk(d, roadTo(2));
        QVERIFY(!d.screen(2)->close());
        QVERIFY(d.screen(2)->isVisible());
        QVERIFY(!d.runtime.ended);
        d.click(2, "Command3");
        d.click(5, "Command7");
        QVERIFY(!d.screen(13)->close());
        QCOMPARE(d.visibleScreen(), 13);
    }

    void closedScreenIsCreatedAfreshNextTime() {
        Driver d;
        walk(d, roadTo(14));
        widgets::ScreenWindow* first = d.screen(14);
        QPointer<QWidget> watch(first);
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watch.isNull());
        d.screen(13)->show();  // as if the program had shown another screen instead of ending
        d.click(13, "Command8");
        QVERIFY(d.screen(14) != nullptr);
        QCOMPARE(d.visibleScreen(), 14);
    }

    // A window system may deliver a close twice, or late: a close or a click that reaches a
    // discarded window, not yet deleted, does nothing, also to the newer instance in its slot.
    void aDiscardedWindowChangesNothing_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<Path>("road");  // its last click shows the screen
        QTest::newRow("Form1") << 1 << Path{{1, "Command3"}, {15, "Command1"}};
        QTest::newRow("Form10") << 10 << roadTo(10);
        QTest::newRow("Form14") << 14 << roadTo(14);
    }
    void aDiscardedWindowChangesNothing() {
        QFETCH(int, screen);
        QFETCH(Path, road);
        Driver d;
        walk(d, road);
        d.runtime.take();
        QPointer<widgets::ScreenWindow> old = d.screen(screen);
        old->close();
        old->close();  // two close requests delivered together
        QCOMPARE(describe(d.runtime.take()), u"end"_s);
        QCOMPARE(d.registry().instance(screen), nullptr);

        // As if the program had gone on: the screen shown again is a newer instance.
        const auto& [from, button] = road.last();
        d.screen(from)->show();
        d.click(from, button);
        widgets::ScreenWindow* newer = d.screen(screen);
        QVERIFY(newer && newer != old);
        QCOMPARE(d.visibleScreen(), screen);
        d.runtime.take();
        QVERIFY2(old, "the discarded window was deleted before it could send anything more");
        old->close();
        // A hidden window takes no mouse: its buttons' clicked signal is what can still come.
        for (QAbstractButton* b : old->findChildren<QAbstractButton*>()) b->click();
        QCOMPARE(d.registry().instance(screen), newer);
        QCOMPARE(d.visibleScreen(), screen);
        QCOMPARE(describe(d.runtime.take()), u"nothing"_s);
    }

    void tabFollowsTheFocusIndexesAndWraps() {
        Driver d;
        walk(d, roadTo(2));
        QVERIFY(activated(d.screen(2)));
        QCOMPARE(QApplication::focusWidget()->objectName(), u"Command1"_s);
        const QStringList seen = tabbed(11);
        QCOMPARE(seen.first(), u"Command2"_s);
        QCOMPARE(seen[8], u"Command10"_s);
        QCOMPARE(seen[9], u"Command1"_s);  // from the highest back to the lowest
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"Command1"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"Command10"_s);
    }

    void enterAndSpacePressTheFocusedButton() {
        Driver d;
        walk(d, roadTo(11));
        QVERIFY(activated(d.screen(11)));
        QCOMPARE(QApplication::focusWidget()->objectName(), u"Command1"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(d.visibleScreen(), 2);
        QVERIFY(activated(d.screen(2)));
        // The index comes back with the focus where it was when it was hidden.
        QCOMPARE(QApplication::focusWidget()->objectName(), u"Command9"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(d.visibleScreen(), 11);
    }

    // Occurrence back to a screen by the keyboard never lands on its "Borrar" and wipes the
    // figures.
    void enterOnAScreenShownAgainKeepsItsFigures() {
        Driver d;
        walk(d, roadTo(14));
        QCOMPARE(d.screen(14)->focusWidget()->objectName(), u"Command7"_s);
        d.type(14, "Text1", "120");
        d.click(14, "Command2");  // Back, with the mouse: the focus is on Back now
        QVERIFY(activated(d.screen(13)));
        d.screen(13)->control("Command8")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // NEXT by the keyboard
        QCOMPARE(d.visibleScreen(), 14);
        QVERIFY(activated(d.screen(14)));
        QCOMPARE(QApplication::focusWidget()->objectName(), u"Command2"_s);
        // A held Enter repeats; the repeats press nothing on the screen it opened.
        QTest::keyEvent(QTest::Press, QApplication::focusWidget(), Qt::Key_Return, Qt::NoModifier,
                        0);
        QCOMPARE(d.visibleScreen(), 13);
        QVERIFY(activated(d.screen(13)));
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(QApplication::focusWidget(), &repeat);
        QCOMPARE(d.visibleScreen(), 13);
        QCOMPARE(d.text(14, "Text1"), u"120"_s);
    }

    // A key held on the index's first button, its repeats as a window system may deliver them
    // once the focus has moved to the screen the press opened: Qt's repeat mark lost, each a
    // release and a press with one time stamp, or presses with no release between.
    void heldKeyPressesOnceHoweverItsRepeatsAreMarked_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("paired");  // repeats as release and press pairs, else presses
        const QPair<const char*, int> keys[] = {
            {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
        for (const auto& [name, key] : keys) {
            QTest::addRow("%s, repeats in pairs", name) << key << true;
            QTest::addRow("%s, repeats as presses", name) << key << false;
        }
    }

    void heldKeyPressesOnceHoweverItsRepeatsAreMarked() {
        QFETCH(int, key);
        QFETCH(bool, paired);
        Driver d;
        walk(d, roadTo(2));
        QVERIFY(activated(d.screen(2)));
        QCOMPARE(QApplication::focusWidget()->objectName(), u"Command1"_s);
        // To the focused control of the screen shown, as the window system delivers it.
        const auto send = [key, &d](QEvent::Type type, quint64 time) {
            QKeyEvent e(type, key, Qt::NoModifier, key == Qt::Key_Space ? u" "_s : QString());
            e.setTimestamp(time);
            QApplication::sendEvent(d.screen(d.visibleScreen())->focusWidget(), &e);
        };
        int changes = 0;
        const auto sendAndCount = [&](QEvent::Type type, quint64 time) {
            const int before = d.visibleScreen();
            send(type, time);
            QCOMPARE(d.visibleCount(), 1);
            if (d.visibleScreen() != before) ++changes;
        };
        sendAndCount(QEvent::KeyPress, 1000);
        for (quint64 time = 1500; time <= 3000; time += 40) {  // 1.5 s of repeats, none marked
            if (paired) sendAndCount(QEvent::KeyRelease, time);
            sendAndCount(QEvent::KeyPress, time);
        }
        sendAndCount(QEvent::KeyRelease, 3020);
        QCOMPARE(changes, 1);  // one press of "Razones de endeudamiento" only
        QCOMPARE(d.visibleScreen(), 3);
        QVERIFY(activated(d.screen(3)));
        // A key pressed and released anew presses the button that has the focus, once.
        send(QEvent::KeyPress, 5000);
        send(QEvent::KeyRelease, 5100);
        QCOMPARE(d.visibleScreen(), 2);
        if (key == Qt::Key_Space) return;  // Space presses only when it comes up
        // A release that went to another program: the next press, seconds later, still counts.
        QVERIFY(activated(d.screen(2)));
        send(QEvent::KeyPress, 7000);
        QCOMPARE(d.visibleScreen(), 3);
        QVERIFY(activated(d.screen(3)));
        send(QEvent::KeyPress, 9000);
        QCOMPARE(d.visibleScreen(), 2);
        send(QEvent::KeyRelease, 9100);
    }

    void unmovableScreensStayWhereTheyWerePlaced() {
        Driver d;
        walk(d, roadTo(2));
        QWidget* index = d.screen(2);
        QVERIFY(QTest::qWaitForWindowExposed(index));
        QTest::qWait(10);
        const QPoint placed = index->pos();
        index->move(placed + QPoint(40, 30));
        QTRY_COMPARE(index->pos(), placed);

        walk(d, {{2, "Command10"}, {1, "Command3"}});
        QWidget* credits = d.screen(15);  // a movable screen
        QVERIFY(QTest::qWaitForWindowExposed(credits));
        QTest::qWait(10);
        const QPoint moved = credits->pos() + QPoint(40, 30);
        credits->move(moved);
        QTest::qWait(50);
        QCOMPARE(credits->pos(), moved);
    }

    void longRandomWalkKeepsExactlyOneScreenVisible() {
        Driver d;
        QRandomGenerator random(20261227);
        for (int step = 0; step < 3000; ++step) {
            const int current = d.visibleScreen();
            QVERIFY2(current != 0, qPrintable(u"step %1"_s.arg(step)));
            QList<QAbstractButton*> buttons = d.screen(current)->findChildren<QAbstractButton*>();
            QAbstractButton* b = buttons[random.bounded(int(buttons.size()))];
            if (current == 1 && b->objectName() == u"Command2"_s) continue;  // EXIT
            harness::click(b);
            QCOMPARE(d.visibleCount(), 1);
        }
        QVERIFY(!d.runtime.ended);
    }
};

QUELBRIN_TEST_MAIN(NavigationTest)
#include "ui_navigation.moc"
