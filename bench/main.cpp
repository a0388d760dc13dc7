// The benchmark: start-up, navigation, repaint, memory and formulas of Quelbrin beside the same
// figures of the least Qt Widgets program, as one table. `--quick` takes one sample of each.
#include <QApplication>
#include <QFile>
#include <QSysInfo>
#include <atomic>
#include <cstdio>
#include <exception>
#include <functional>
#include <thread>

#include "bench/callgrind.h"
#include "bench/session.h"
#include "bench/spawn.h"
#include "bench/table.h"
#include "bench/yardstick.h"
#include "description/units.h"
#include "screens/catalogue.h"
#include "widgets/fonts.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace bench;

// One frame at 60 Hz, about 16.7 ms. A first visit made at once may take two of them, 33.3 ms;
// visits after a pause, repeat visits and formulas get one.
constexpr double kFrameMs = 1000.0 / 60.0;

// Samples to take of each figure. main() fills this by position for --quick, so a field added,
// removed or moved here changes what that list of values means.
struct Counts {
    int startUp = 21;
    int firstVisit = 15;
    int pausedVisit = 9;  // each sample waits a second
    int tour = 5;
    int repeatVisit = 25;
    int repaint = 50;
    int resize = 40;
    int formula = 100;
    // Runs each start-up program once unmeasured before the first sample; main() also chooses the
    // wording of its heading line by it.
    bool warmUp = true;
    bool callgrind = false;  // instruction counts too
};

// The handler that was installed before quietHandler(), which passes on to it whatever it does not
// drop. main() sets it.
QtMessageHandler previousHandler = nullptr;

// The offscreen platform warns at every raise(); that is noise here.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(u"does not support raise"_s)) return;
    previousHandler(type, context, message);
}

// Turns a failed child into an exception, which ends the whole benchmark through the catch in
// main(). A child that exits with 0 but prints nothing counts as failed too, since runChild()
// wants at least one line. Only the last 2000 characters of its errors are kept.
ChildRun mustRun(const QString& program, const QStringList& arguments) {
    ChildRun run = runChild(program, arguments);
    if (!run.ok)
        throw std::runtime_error(qPrintable(
            u"%1 %2 failed:\n%3"_s.arg(program, arguments.join(u' '), run.errors.right(2000))));
    return run;
}

// Turns the KiB that the children report into the MiB of the table: 51200 gives 50.
double kib(double value) {
    return value / 1024.0;
}

QString screenSize(int n) {
    const description::WindowDesc w = screens::screen(n).desc.window;
    return u"%1 × %2"_s.arg(description::px(w.clientWidth)).arg(description::px(w.clientHeight));
}

// The first visit of screen 1 has no click, so it gets its own words; a repeat visit of screen 1
// does come by a link and is named by it. A screen that no other one leads to shows "?".
QString wayText(int n, bool first = false) {
    if (first && n == 1) return u"made at start-up"_s;
    const std::optional<Link> way = wayTo(n);
    return way ? u"Form%1 %2 → Form%3"_s.arg(way->from).arg(way->button).arg(n) : u"?"_s;
}

// What the benchmark does when it has started itself with --child: one measurement in a fresh
// process, printed as a line "key value" that the parent reads with valueOf(). Status 2 for an
// unknown mode makes mustRun() fail in the parent.
int child(const QStringList& args) {
    const QString mode = args.value(0);
    if (mode == u"first"_s) {
        const int n = args.value(1).toInt();
        // Number 0 stands for the minimal program. toInt() also gives 0 for a missing or
        // unreadable number, so that runs the yardstick as well.
        if (n == 0) {
            Yardstick minimal;
            startCounting();
            const double ms = minimal.visit();
            stopCounting();
            std::printf("ms %.6f\n", ms);
        } else {
            // No startCounting() here: firstVisit() counts its own timed part, which leaves the
            // start-up and the clicks on the way out of the instruction count.
            Session session;
            std::printf("ms %.6f\n", session.firstVisit(n, args.value(2) == u"pause"_s));
        }
    } else if (mode == u"tour"_s) {
        Session session;
        session.tour();
        std::printf("peak %ld\n", peakResidentKiB());
    } else {
        std::fprintf(stderr, "unknown child mode\n");
        return 2;
    }
    std::fflush(stdout);
    return 0;
}

// Takes the samples in stages: first those that need a fresh process, then those that one Session
// in this process can give. The rows are filled stage by stage and joined only at the end, in the
// order of the table. Progress goes to standard error, so that standard output holds the result
// alone.
std::vector<Row> measure(const Counts& c) {
    const QString self = QCoreApplication::applicationFilePath();
    const QString probe = QStringLiteral(QUELBRIN_PROBE);
    const QString minimalProbe = QStringLiteral(MINIMAL_PROBE);
    const QString textProbe = QStringLiteral(MINIMALTEXT_PROBE);
    std::vector<Row> rows;

    std::fprintf(stderr, "start-up...\n");
    // Two floors: the empty window, and the one that shows a line of text (fonts started), which
    // any screen with words pays; the goal stands against the second.
    Row startUp{u"Start-up: process start → welcome screen painted (minimal: empty window)"_s,
                u"ms"_s,
                {},
                {},
                {}};
    Row startText{u"Start-up: process start → welcome screen painted (minimal: one line of text)"_s,
                  u"ms"_s,
                  {},
                  {},
                  {Goal::AtMostTimesMinimal, 1.20}};
    Row startCpu{
        u"Start-up: processor time until the welcome screen is painted"_s, u"ms"_s, {}, {}, {}};
    Row startMemory{u"Peak resident memory at the welcome screen"_s, u"MiB"_s, {}, {}, {}};
    if (c.warmUp)  // the files in the page cache
        mustRun(probe, {}), mustRun(minimalProbe, {}), mustRun(textProbe, {});
    // The three programs take turns within each round, so that a slow change in the machine's load
    // touches them alike instead of falling on one.
    for (int i = 0; i < c.startUp; ++i) {
        const ChildRun q = mustRun(probe, {});
        const ChildRun m = mustRun(minimalProbe, {});
        const ChildRun t = mustRun(textProbe, {});
        startUp.quelbrin.push_back(q.msToFirstLine);
        startUp.minimal.push_back(m.msToFirstLine);
        startText.minimal.push_back(t.msToFirstLine);
        startCpu.quelbrin.push_back(q.cpuMs);
        startCpu.minimal.push_back(m.cpuMs);
        // The probe prints its peak memory after the word "painted". That same line, the first
        // one, stops the clock behind msToFirstLine, so one run gives time, processor time and
        // memory.
        startMemory.quelbrin.push_back(kib(valueOf(q, u"painted"_s)));
        startMemory.minimal.push_back(kib(valueOf(m, u"painted"_s)));
    }
    // Both start-up rows show the same samples of the program; they differ only in the floor
    // beside them.
    startText.quelbrin = startUp.quelbrin;

    std::fprintf(stderr, "first visits, each in a fresh process...\n");
    std::vector<Row> first, paused;
    // Screen n has its row at first[n - 1]. Screen 1 has no visit after a pause, so paused starts
    // with screen 2 and screen n is at paused[n - 2]: Form5 is first[4] and paused[3]. The loops
    // below rely on both offsets.
    for (int n = 1; n <= description::kScreenCount; ++n) {
        first.push_back({u"First visit of Form%1 (%2), at once"_s.arg(n).arg(wayText(n, true)),
                         u"ms"_s,
                         {},
                         {},
                         {Goal::AtMost, 2 * kFrameMs}});
        if (n > 1)
            paused.push_back({u"First visit of Form%1 (%2), after a pause"_s.arg(n).arg(wayText(n)),
                              u"ms"_s,
                              {},
                              {},
                              {Goal::AtMost, kFrameMs}});
    }
    std::vector<double> firstMinimal;
    // Each sample needs a new process because a screen, once made, stays: firstVisit() refuses one
    // that exists already.
    for (int i = 0; i < c.firstVisit; ++i) {
        firstMinimal.push_back(valueOf(mustRun(self, {u"--child"_s, u"first"_s, u"0"_s}), u"ms"_s));
        for (int n = 1; n <= description::kScreenCount; ++n)
            first[n - 1].quelbrin.push_back(
                valueOf(mustRun(self, {u"--child"_s, u"first"_s, QString::number(n)}), u"ms"_s));
    }
    std::fprintf(stderr, "first visits after a pause of a second...\n");
    for (int i = 0; i < c.pausedVisit; ++i)
        for (int n = 2; n <= description::kScreenCount; ++n)
            paused[n - 2].quelbrin.push_back(
                valueOf(mustRun(self, {u"--child"_s, u"first"_s, QString::number(n), u"pause"_s}),
                        u"ms"_s));
    // The minimal program has a single kind of first visit, so one set of samples serves as the
    // comparison for every screen, with or without a pause.
    for (Row& r : first) r.minimal = firstMinimal;
    for (Row& r : paused) r.minimal = firstMinimal;

    if (c.callgrind) {
        std::fprintf(stderr, "instruction counts under callgrind...\n");
        std::vector<std::function<void()>> jobs;
        // One run serves both start-up rows, as their time samples do.
        jobs.push_back([&] { startText.mInstr = startUp.mInstr = wholeRunMInstr(probe, {}); });
        jobs.push_back([&] { startUp.minimalMInstr = wholeRunMInstr(minimalProbe, {}); });
        jobs.push_back([&] { startText.minimalMInstr = wholeRunMInstr(textProbe, {}); });
        // Stays -1, the mark for no count, if the run under callgrind fails.
        double minimalVisit = -1;
        jobs.push_back([&] {
            minimalVisit = countedMInstr(self, {u"--child"_s, u"first"_s, u"0"_s});
        });
        for (int n = 1; n <= description::kScreenCount; ++n) {
            // The jobs run after this loop has ended, so n must be copied; the rest is captured by
            // reference and outlives the workers, which are joined within this block.
            jobs.push_back([&, n] {
                first[n - 1].mInstr =
                    countedMInstr(self, {u"--child"_s, u"first"_s, QString::number(n)});
            });
            if (n > 1)
                jobs.push_back([&, n] {
                    paused[n - 2].mInstr = countedMInstr(
                        self, {u"--child"_s, u"first"_s, QString::number(n), u"pause"_s});
                });
        }
        // Instruction counts do not depend on the load: several runs at once.
        std::atomic<size_t> next{0};
        // Six workers share the list. The jobs need no lock, because each writes fields that no
        // other job writes and the row vectors do not grow meanwhile.
        std::vector<std::thread> workers;
        for (int w = 0; w < 6; ++w)
            workers.emplace_back([&] {
                // next++ hands out each index once, so no job runs twice; a worker ends when the
                // index it draws is past the last job.
                for (size_t j = next++; j < jobs.size(); j = next++) jobs[j]();
            });
        // The joins must come before minimalVisit is read, since a worker writes it.
        for (std::thread& t : workers) t.join();
        for (Row& r : first) r.minimalMInstr = minimalVisit;
        for (Row& r : paused) r.minimalMInstr = minimalVisit;
    }

    std::fprintf(stderr, "memory after all fifteen screens...\n");
    // The minimal program has no tour, so its memory at start-up is the comparison. The copy is
    // taken here, after the start-up samples are complete and before startMemory is moved into the
    // result.
    Row tourMemory{u"Peak resident memory after all fifteen screens"_s,
                   u"MiB"_s,
                   {},
                   startMemory.minimal,
                   {Goal::AtMostMinimalPlus, 48}};
    for (int i = 0; i < c.tour; ++i)
        tourMemory.quelbrin.push_back(
            kib(valueOf(mustRun(self, {u"--child"_s, u"tour"_s}), u"peak"_s)));

    std::fprintf(stderr, "repeat visits, repaints, formulas...\n");
    Session session;
    // The tour makes the screens, without which repeatVisit() throws.
    session.tour();
    Yardstick minimal;
    std::vector<Row> repeat, repaint, resize;
    for (int n = 1; n <= description::kScreenCount; ++n) {
        repeat.push_back({u"Repeat visit of Form%1 (%2)"_s.arg(n).arg(wayText(n)),
                          u"ms"_s,
                          {},
                          {},
                          {Goal::AtMost, kFrameMs}});
        repaint.push_back({u"Repaint of Form%1 at %2"_s.arg(n).arg(screenSize(n)),
                           u"ms"_s,
                           {},
                           {},
                           {Goal::AtMost, 8}});
        resize.push_back({u"Repaint of Form%1 while resized by 8 px"_s.arg(n),
                          u"ms"_s,
                          {},
                          {},
                          {Goal::AtMost, 8}});
    }
    std::vector<double> repeatMinimal, repaintMinimal, resizeMinimal;
    for (int i = 0; i < c.repeatVisit; ++i) {
        minimal.back();
        repeatMinimal.push_back(minimal.visit());
        for (int n = 1; n <= description::kScreenCount; ++n)
            repeat[n - 1].quelbrin.push_back(session.repeatVisit(n));
    }
    minimal.back();
    for (int i = 0; i < c.repaint; ++i) repaintMinimal.push_back(minimal.repaint());
    // The steps alternate, +8 for even i and -8 for odd i, so the window swings between two sizes
    // instead of growing with every sample.
    for (int i = 0; i < c.resize; ++i)
        resizeMinimal.push_back(minimal.resizeAndPaint(i % 2 ? -8 : 8));
    for (int n = 1; n <= description::kScreenCount; ++n) {
        // Brings the screen up before its samples, so that the calls below find it shown already.
        session.showOnly(n);
        for (int i = 0; i < c.repaint; ++i) {
            repaint[n - 1].quelbrin.push_back(session.repaint(n));
            // repaint() leaves pending events alone, whereas resizeAndPaint() settles by itself.
            settle();
        }
        for (int i = 0; i < c.resize; ++i)
            resize[n - 1].quelbrin.push_back(session.resizeAndPaint(n, i % 2 ? -8 : 8));
        // An odd count ends on +8, as the single sample of --quick does; this extra step is not
        // recorded.
        if (c.resize % 2) session.resizeAndPaint(n, -8);  // back at its stored size
    }
    for (int n = 1; n <= description::kScreenCount; ++n) {
        repeat[n - 1].minimal = repeatMinimal;
        repaint[n - 1].minimal = repaintMinimal;
        resize[n - 1].minimal = resizeMinimal;
    }

    std::vector<double> formulaMinimal;
    minimal.showCalculator();
    for (int i = 0; i < c.formula; ++i) {
        formulaMinimal.push_back(minimal.formula());
        // An empty prompt means that the click gave no answer, and its time would be worthless as
        // a comparison.
        if (minimal.lastPrompt().isEmpty()) throw std::runtime_error("the minimal formula failed");
        settle();
    }
    std::vector<Row> formulas;
    for (int n = 1; n <= description::kScreenCount; ++n)
        for (const engine::Formula& f : formulasOf(n)) {
            Row row{u"Formula Form%1 %2: %3"_s.arg(n).arg(f.button, f.text),
                    u"ms"_s,
                    {},
                    formulaMinimal,
                    {Goal::AtMost, kFrameMs}};
            // The fields are filled once and keep their figures, so each sample below times the
            // click alone.
            session.prepareFormula(n, f);
            for (int i = 0; i < c.formula; ++i) {
                row.quelbrin.push_back(session.formula(n, f));
                // A failure report could be quicker than a result, so one stops the benchmark
                // rather than entering the row.
                if (!session.lastFormulaGaveResult())
                    throw std::runtime_error("no result from " + row.figure.toStdString());
                settle();
            }
            formulas.push_back(std::move(row));
        }

    rows.push_back(std::move(startUp));
    rows.push_back(std::move(startText));
    rows.push_back(std::move(startCpu));
    rows.push_back(std::move(startMemory));
    rows.push_back(std::move(tourMemory));
    for (auto* group : {&first, &paused, &repeat, &repaint, &resize, &formulas})
        for (Row& r : *group) rows.push_back(std::move(r));
    return rows;
}

// Takes the text after the colon in the first "model name" line; further cores are not looked at.
// Where the file or the line is absent, the fallback is printed.
QString cpuModel() {
    QFile info(u"/proc/cpuinfo"_s);
    if (info.open(QIODevice::ReadOnly))
        for (const QByteArray& line : info.readAll().split('\n'))
            if (line.startsWith("model name"))
                return QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
    return u"unknown CPU"_s;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Must precede QApplication, which reads the platform from the environment. The children
    // inherit the setting, so the probes run offscreen too, although their own main() does not ask
    // for it.
    preparePlatform();
    previousHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    // Otherwise Qt would quit the application once the last visible window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    widgets::installFontSubstitutes();
    QStringList args = QApplication::arguments().mid(1);
    try {
        // --child counts only as the first argument. An exception in a child ends in the catch
        // below, and its text reaches the parent through the child's standard error.
        if (args.value(0) == u"--child"_s) return child(args.mid(1));
        Counts counts;
        // Eight counts of 1, then warmUp off; callgrind keeps its default, so --quick and
        // --callgrind can be combined.
        if (args.contains(u"--quick"_s)) counts = {1, 1, 1, 1, 1, 1, 1, 1, false};
        if (args.contains(u"--callgrind"_s)) {
            // Checked before measure(), so that a missing valgrind shows at once and not after the
            // long rounds of samples.
            if (!callgrindAvailable()) throw std::runtime_error("valgrind is not installed");
            counts.callgrind = true;
        }
        const std::vector<Row> rows = measure(counts);
        std::printf("Machine: %u × %s, Qt %s, %s platform; %s.\n\n",
                    std::thread::hardware_concurrency(), qUtf8Printable(cpuModel()), qVersion(),
                    qUtf8Printable(QGuiApplication::platformName()),
                    counts.warmUp ? "medians and quartiles over repeated runs" : "one sample each");
        printTable(rows);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
