// The look of every screen as it was reviewed: a render compared pixel for pixel with its
// reference picture, and a snapshot of what was built, read off the widgets, compared line for
// line. QUELBRIN_BLESS=1 (make bless) writes new references into the source tree instead.
#include <QDir>
#include <QFile>
#include <QTest>

#include "screens/catalogue.h"
#include "support/cases.h"
#include "support/golden.h"
#include "support/snapshot.h"
#include "support/testmain.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kReferences = QStringLiteral(QUELBRIN_LOOK_REFERENCES);
const QString kOutput = QStringLiteral(QUELBRIN_LOOK_OUTPUT);

bool blessing() {
    return qEnvironmentVariable("QUELBRIN_BLESS") == u"1"_s;
}

// One reference file of a screen: where it lies, and the files a failed check writes beside it.
struct Reference {
    QString screen;  // "Form3"
    QString file;    // "form3.png"
    Reference(int number, const char* extension)
        : screen(u"Form%1"_s.arg(number)),
          file(u"form%1.%2"_s.arg(number).arg(QLatin1StringView(extension))) {}
    QString path() const { return kReferences + u'/' + file; }
    QString shown() const { return u"tests/look/"_s + file; }  // as the source tree names it
    QString output(const char* suffix) const {
        return kOutput + u'/' + screen + QLatin1StringView(suffix);
    }
    QString missing() const {
        return u"%1: no reference %2; make bless writes it"_s.arg(screen, shown());
    }
    void renewed() const { qInfo("%s: new reference %s", qPrintable(screen), qPrintable(shown())); }
};

// The screen freshly built and shown as the program shows it, its window active. A faulty
// description fails the row with the registry's report.
struct OpenScreen {
    harness::Program program;
    widgets::ScreenWindow* window;
    QRect asked;  // the client area where the program put it, before the window system moved it
    explicit OpenScreen(int number) : window(program.registry().ensure(number)) {
        QVERIFY2(window, qPrintable(describe(program.runtime.take())));
        asked = window->geometry();
        program.runtime.show(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(activated(window));
    }
};

QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

bool writeText(const QString& path, const QString& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) >= 0;
}

}  // namespace

class LookTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // A blinking caret would show or not by the time of the grab; a steady one always shows.
        QApplication::setCursorFlashTime(0);
        QVERIFY(QDir().mkpath(kOutput));
    }

    void render_data() { screens(); }
    void render() {
        QFETCH(int, number);
        const Reference ref(number, "png");
        OpenScreen open(number);
        if (QTest::currentTestFailed()) return;
        const QImage now = open.window->grab().toImage();
        const QImage reference(ref.path());
        if (blessing()) {
            if (reference.isNull() || compareRenders(reference, now, open.window).pixels) {
                QVERIFY(savePicture(now, ref.path()));
                ref.renewed();
            }
            return;
        }
        if (reference.isNull()) QFAIL(qPrintable(ref.missing()));
        const RenderDifference d = compareRenders(reference, now, open.window);
        if (d.pixels == 0) return;
        const QString actual = ref.output(".actual.png"), marked = ref.output(".diff.png");
        savePicture(now, actual);
        savePicture(d.marked, marked);
        QString sizes;
        if (reference.size() != now.size())
            sizes = u" (the render is %1×%2, the reference %3×%4)"_s.arg(now.width())
                        .arg(now.height())
                        .arg(reference.width())
                        .arg(reference.height());
        const QRect& b = d.bounds;
        QStringList front = d.controls.mid(0, 8);
        if (d.controls.size() > front.size())
            front << u"and %1 more"_s.arg(d.controls.size() - front.size());
        QFAIL(qPrintable(
            u"%1: %2 pixels differ from %3%4 within %5,%6 %7×%8, in front there: %9; "
            "new render %10, differences marked in %11"_s.arg(ref.screen)
                .arg(d.pixels)
                .arg(ref.shown(), sizes)
                .arg(b.x())
                .arg(b.y())
                .arg(b.width())
                .arg(b.height())
                .arg(front.isEmpty() ? u"no control"_s : front.join(u", "_s), actual, marked)));
    }

    void snapshot_data() { screens(); }
    void snapshot() {
        QFETCH(int, number);
        const Reference ref(number, "txt");
        OpenScreen open(number);
        if (QTest::currentTestFailed()) return;
        const QString now = snapshotOf(open.window, open.asked);
        const QString reference = readText(ref.path());
        if (blessing()) {
            if (reference != now) {
                QVERIFY(writeText(ref.path(), now));
                ref.renewed();
            }
            return;
        }
        if (reference.isEmpty()) QFAIL(qPrintable(ref.missing()));
        if (reference == now) return;
        const QString actual = ref.output(".actual.txt");
        writeText(actual, now);
        QFAIL(qPrintable(u"%1 is not built as %2 holds (new snapshot in %3):\n%4"_s.arg(
            ref.screen, ref.shown(), actual, snapshotDifferences(reference, now))));
    }

  private:
    static void screens() {
        QTest::addColumn<int>("number");
        for (int n = 1; n <= description::kScreenCount; ++n) QTest::addRow("Form%d", n) << n;
    }
};

QUELBRIN_TEST_MAIN(LookTest)
#include "ui_look.moc"
