// A screen hidden and shown again is painted whole, though a hidden screen keeps no pixels.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "support/cases.h"
#include "support/driver.h"
#include "support/testmain.h"

namespace {

// What the window system shows of a window, against the window drawn afresh.
bool shownWhole(QWidget* window) {
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(window->winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return !shown.isNull() && shown == drawn;
}

}  // namespace

class ShownAgainTest : public QObject {
    Q_OBJECT
  private slots:
    void paintedWholeWhenShownAgain_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<Path>("away");
        QTest::addColumn<Path>("back");
        QTest::newRow("welcome, after the credits")
            << 1 << Path{{1, "Command3"}} << Path{{15, "Command1"}};
        QTest::newRow("index, after a group")
            << 2 << Path{{2, "Command2"}} << Path{{4, "Command1"}};
        QTest::newRow("stretched background")
            << 4 << Path{{4, "Command1"}} << Path{{2, "Command2"}};
        QTest::newRow("widest screen") << 10 << Path{{10, "Command1"}} << Path{{2, "Command8"}};
        QTest::newRow("after its continuation")
            << 13 << Path{{13, "Command8"}} << Path{{14, "Command2"}};
    }
    void paintedWholeWhenShownAgain() {
        QFETCH(int, screen);
        QFETCH(Path, away);
        QFETCH(Path, back);
        Driver d;
        open(d, screen);
        QWidget* window = d.screen(screen);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(shownWhole(window));
        walk(d, away);
        QVERIFY(!window->isVisible());
        walk(d, back);
        d.runtime.take();
        QCOMPARE(d.visibleScreen(), screen);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(100);  // whatever the show left pending has run
        // A caret may blink between the two pictures: they must agree once the window is painted.
        QTRY_VERIFY(shownWhole(window));
    }
};

QUELBRIN_TEST_MAIN(ShownAgainTest)
#include "ui_shownagain.moc"
