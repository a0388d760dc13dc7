// The next clicks prepared while the user reads a screen: prepared pictures are the pictures
// decoded at the click, and a click before, during or after the preparation shows the screen
// exactly as its reference render.
#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QImageReader>
#include <QTest>

#include "description/assets.h"
#include "support/cases.h"
#include "support/driver.h"
#include "support/golden.h"
#include "support/testmain.h"
#include "widgets/dropimage.h"
#include "widgets/pictures.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// When the click comes: with the preparation not begun, part done, with the target's build
// ahead begun, or with everything finished, the screens one click away built ahead.
enum class Moment { AtOnce, PartDone, PartBuilt, Prepared };

void waitFor(Driver& d, Moment moment, int target) {
    switch (moment) {
        case Moment::AtOnce:
            break;
        case Moment::PartDone:  // the paint, the worker started and a slice or two
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            break;
        case Moment::PartBuilt:  // a slice at a time, until the target's build has begun
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             QCoreApplication::processEvents();
                             return d.registry().ahead(target) !=
                                    shell::ScreenRegistry::Ahead::None;
                         },
                         10000),
                     "the target was never built ahead");
            break;
        case Moment::Prepared:
            QVERIFY2(QTest::qWaitFor([&] { return d.preparer()->done(); }, 10000),
                     "the preparation never ended");
            break;
    }
}

}  // namespace

class PreparedTest : public QObject {
    Q_OBJECT
  private slots:
    // First in this process, so that no picture has been decoded before. Half the pictures are
    // taken once the worker is done, the others at once, while it is decoding them. A picture
    // dropped again and again while the worker decodes is decoded whole each time.
    void preparedPicturesAreThePicturesDecodedAtTheClick() {
        const QStringList names =
            QDir(description::picturePath(QString())).entryList(QDir::Files, QDir::Name);
        QCOMPARE(names.size(), 20);  // every picture the screens show
        QStringList finished, underWay;
        for (qsizetype i = 0; i < names.size(); ++i) (i % 2 ? underWay : finished) << names[i];
        widgets::Pictures::prepare(finished);
        QVERIFY(widgets::Pictures::preparing());
        QImage dropped(64, 48, QImage::Format_RGB32);
        dropped.fill(Qt::darkCyan);
        QByteArray png;
        {
            QBuffer out(&png);
            out.open(QIODevice::WriteOnly);
            QVERIFY(dropped.save(&out, "PNG"));
        }
        // Dropped back to back, so that every decode of the worker's has drops beside it.
        int drops = 0, spoilt = 0;
        QDeadlineTimer deadline(20000);
        while (widgets::Pictures::preparing() && !deadline.hasExpired()) {
            const auto picture = widgets::decodePicture(png);
            ++drops;
            if (!picture || *picture != dropped) ++spoilt;
            while (widgets::Pictures::adoptPrepared()) {
            }
        }
        QVERIFY2(!widgets::Pictures::preparing(), "the worker never finished");
        QVERIFY2(spoilt == 0, qPrintable(u"%1 of %2 drops refused"_s.arg(spoilt).arg(drops)));
        // Taken at once, in the worker's order: the first is under way, others wait or are done.
        widgets::Pictures::prepare(underWay);
        for (const QString& name : underWay) widgets::Pictures::get(name);
        QVERIFY(!widgets::Pictures::preparing());
        for (const QString& name : names) {
            const QImage prepared = widgets::Pictures::get(name).toImage();
            QImageReader reader(description::picturePath(name));
            const QImage atTheClick = QPixmap::fromImage(reader.read()).toImage();
            QVERIFY2(!prepared.isNull(), qPrintable(name));
            QCOMPARE(prepared.size(), atTheClick.size());
            QCOMPARE(prepared.format(), atTheClick.format());
            QVERIFY2(prepared == atTheClick, qPrintable(name + u" differs"_s));
        }
    }

    // A screen built ahead is no instance: its slot stays empty and nothing more is shown until
    // the click that shows it, which takes the build.
    void aScreenBuiltAheadIsNoInstanceUntilShown() {
        Driver d{Driver::Preparing{}};
        QVERIFY(d.started());
        QVERIFY2(QTest::qWaitFor([&] { return d.preparer()->done(); }, 10000),
                 "the preparation never ended");
        using Ahead = shell::ScreenRegistry::Ahead;
        for (int n : {2, 15}) {
            QCOMPARE(d.registry().ahead(n), Ahead::Made);
            QVERIFY(!d.screen(n));
        }
        QCOMPARE(d.registry().ahead(3), Ahead::None);  // two clicks away
        QCOMPARE(d.registry().existing(), std::vector<int>{1});
        int visible = 0;
        for (const QWidget* w : QApplication::topLevelWidgets()) visible += w->isVisible();
        QCOMPARE(visible, 1);
        d.click(1, "Command1");
        d.runtime.take();  // the resolution notice
        QCOMPARE(d.registry().ahead(2), Ahead::None);
        QVERIFY(d.screen(2));
        QCOMPARE(d.visibleScreen(), 2);
        QCOMPARE(d.registry().existing(), (std::vector<int>{1, 2}));
    }

    void everyScreenShowsWholeWhateverTheMoment_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("moment");
        for (int n = 1; n <= 15; ++n) {
            QTest::addRow("Form%d at once", n) << n << int(Moment::AtOnce);
            QTest::addRow("Form%d part done", n) << n << int(Moment::PartDone);
            QTest::addRow("Form%d part built", n) << n << int(Moment::PartBuilt);
            QTest::addRow("Form%d prepared", n) << n << int(Moment::Prepared);
        }
    }
    void everyScreenShowsWholeWhateverTheMoment() {
        QFETCH(int, screen);
        QFETCH(int, moment);
        Driver d{Driver::Preparing{}};
        QVERIFY(d.started());
        const auto road = roadTo(screen);
        for (qsizetype hop = 0; hop < road.size(); ++hop) {
            const auto& [from, button] = road[hop];
            waitFor(d, Moment(moment), hop + 1 < road.size() ? road[hop + 1].first : screen);
            if (QTest::currentTestFailed()) return;
            d.click(from, button);
            d.runtime.take();  // the resolution notice
        }
        QCOMPARE(d.visibleScreen(), screen);
        widgets::ScreenWindow* window = d.screen(screen);
        harness::grabScreen(window);  // shown and exposed
        QVERIFY(activated(window));
        const QImage shown = window->grab().toImage();
        const QImage reference(
            u"%1/form%2.png"_s.arg(QStringLiteral(QUELBRIN_LOOK_REFERENCES)).arg(screen));
        QVERIFY(!reference.isNull());
        const RenderDifference diff = compareRenders(reference, shown, window);
        QVERIFY2(diff.pixels == 0,
                 qPrintable(u"%1 pixels differ, in front there: %2"_s.arg(diff.pixels)
                                .arg(diff.controls.join(u", "_s))));
    }
};

QUELBRIN_TEST_MAIN(PreparedTest)
#include "ui_prepared.moc"
