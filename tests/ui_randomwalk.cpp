// A long seeded walk over the real screens: clicks on any button, texts of every kind typed
// into any field, clears and close boxes; after every step the program must be whole.
#include <QAbstractButton>
#include <QLineEdit>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>
#include <memory>
#include <set>

#include "screens/catalogue.h"
#include "support/driver.h"
#include "support/testmain.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kTexts = {
    "250",
    "0",
    "-150",
    " 80 ",
    "2.5",
    "2,5",
    "1e5",
    "1e400",
    "abc",
    "12abc",
    " ",
    "",
    "+7",
    "\u2212"
    "5",
    "\u0661\u0662\u0663",
    "\uff11\uff12",
    "1 234",
    "1.234,5",
    "1'234",
    "NaN",
    "inf",
    "0.000001",
    "999999999999999999999",
    "%",
    "¡¡",
    "ñ",
    "3\u00a0000",
};

// What a screen's buttons do, from its declaration.
struct Buttons {
    QMap<QString, description::Action> byName;
};

// Built on the first request for a screen number and kept for the whole run. The returned
// reference stays good while other screens are added, because std::map does not move its entries.
const Buttons& buttonsOf(int screen) {
    static std::map<int, Buttons> cache;
    auto it = cache.find(screen);
    if (it == cache.end()) {
        Buttons b;
        for (const auto& a : screens::screen(screen).actions)
            b.byName.insert(description::buttonOf(a), a);
        it = cache.emplace(screen, std::move(b)).first;
    }
    return it->second;
}

}  // namespace

// The walk keeps a small model beside the program, shown for the screens that must exist and typed
// for the text each field must hold. Each step changes both and the two are then compared, so a
// new kind of action must update the model too.
class RandomWalkTest : public QObject {
    Q_OBJECT
  private slots:
    void longWalkKeepsEveryScreenWhole() {
        // The fixed seed repeats the same choices on each run, so the step number in a failure
        // message leads back to the same place.
        QRandomGenerator random(1027);
        auto d = std::make_unique<Driver>();
        std::set<int> shown{1};
        QMap<QPair<int, QString>, QString> typed;  // what each field must still hold
        int restarts = 0;
        // Unset, not a number, zero or negative all give 20000 steps.
        const int steps = qEnvironmentVariableIntValue("QUELBRIN_WALK_STEPS") > 0
                              ? qEnvironmentVariableIntValue("QUELBRIN_WALK_STEPS")
                              : 20000;
        // Both callers continue at once, because the screen, field and button pointers of the step
        // came from the driver replaced here.
        auto restart = [&] {
            d = std::make_unique<Driver>();
            shown = {1};
            typed.clear();
            ++restarts;
        };

        for (int step = 0; step < steps; ++step) {
            const QString where = u"step %1"_s.arg(step);
            const int current = d->visibleScreen();
            QVERIFY2(current != 0, qPrintable(where + ": not exactly one screen visible"));
            widgets::ScreenWindow* screen = d->screen(current);
            // Below 40 types, 40 and 41 close, the rest click. A screen without fields passes its
            // typing share on: a 17 there closes the screen if it has a close box, and otherwise
            // clicks.
            const int choice = int(random.bounded(100));
            const QList<QLineEdit*> fields = screen->findChildren<QLineEdit*>();

            if (choice < 40 && !fields.isEmpty()) {
                QLineEdit* f = fields[int(random.bounded(int(fields.size())))];
                QString text = kTexts[int(random.bounded(int(kTexts.size())))];
                if (random.bounded(50) == 0) text = QString(int(random.bounded(2000, 20000)), u'9');
                if (text.size() > 100) {
                    f->end(false);
                    f->insert(text);  // pasted: a very long figure
                } else {
                    d->typeKeys(current, f->objectName(), text);
                }
                // The whole content is recorded, not just the new text, since earlier text may
                // stand before it; hence the check of the ending only.
                typed[{current, f->objectName()}] = f->text();
                QVERIFY2(f->text().endsWith(text), qPrintable(where + ": typed text not shown"));
            } else if (choice < 42 && screen->hasCloseBox()) {
                screen->close();
                QVERIFY2(d->runtime.ended,
                         qPrintable(where + ": close box left the program running"));
                QCOMPARE(d->registry().instance(current), nullptr);
                restart();
                continue;
            } else {
                QList<QAbstractButton*> buttons = screen->findChildren<QAbstractButton*>();
                QAbstractButton* b = buttons[int(random.bounded(int(buttons.size())))];
                const description::Action action = buttonsOf(current).byName.value(b->objectName());
                const bool isEnd = std::holds_alternative<description::End>(action);
                if (isEnd && random.bounded(20) != 0) continue;  // EXIT now and then only
                // Drops earlier events, so that the counts below belong to this click alone.
                d->runtime.take();
                harness::click(b);
                const auto events = d->runtime.take();
                if (isEnd) {
                    QVERIFY(d->runtime.ended);
                    restart();
                    continue;
                }
                if (std::holds_alternative<engine::Formula>(action)) {
                    QCOMPARE(events.size(), 1);  // one result or one failure report
                    QVERIFY(events[0].kind != harness::RecordingRuntime::Event::Kind::End);
                } else if (const auto* clear = std::get_if<engine::ClearList>(&action)) {
                    QVERIFY(events.isEmpty());
                    // Clearing leaves one space, not an empty field, and this holds also for
                    // fields the walk never typed into.
                    for (const QString& f : clear->fields) typed[{current, f}] = u" "_s;
                } else if (const auto* nav = std::get_if<description::Navigate>(&action)) {
                    QCOMPARE(events.size(), nav->resolutionNotice ? 1 : 0);
                    // Screens left behind stay in the set: going from 1 to 2 and back must leave
                    // both existing.
                    shown.insert(nav->target);
                    QCOMPARE(d->visibleScreen(), nav->target);
                }
            }

            QVERIFY2(!d->runtime.ended, qPrintable(where + ": the program ended"));
            QCOMPARE(d->visibleCount(), 1);
            const std::vector<int> existing = d->registry().existing();
            QCOMPARE(std::set<int>(existing.begin(), existing.end()), shown);
            // Fields of hidden screens are read as well, so neither navigation nor a calculation
            // may alter a text.
            for (auto it = typed.cbegin(); it != typed.cend(); ++it)
                QVERIFY2(d->text(it.key().first, it.key().second) == it.value(),
                         qPrintable(where + ": lost a typed text in " + it.key().second));
        }
        // With 20000 steps, fewer than 2000 restarts may occur. The division is whole, so a run
        // needs at least 10 steps for the limit to be above 0.
        QVERIFY(restarts < steps / 10);
    }
};

QUELBRIN_TEST_MAIN(RandomWalkTest)
#include "ui_randomwalk.moc"
