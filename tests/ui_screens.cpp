// Every screen as declared: its description is whole, each button carries one action, and a
// calculator's clear list holds exactly the fields its formulas read.
#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include "description/validate.h"
#include "screens/catalogue.h"
#include "shell/registry.h"
#include "support/cases.h"
#include "support/testmain.h"
#include "widgets/builder.h"

namespace {

template <class T>
const T* as(const description::Action& a) {
    return std::get_if<T>(&a);
}

}  // namespace

class ScreensTest : public QObject {
    Q_OBJECT
  private slots:
    void everyScreen_data() {
        QTest::addColumn<int>("number");
        for (int n = 1; n <= 15; ++n) QTest::addRow("Form%d", n) << n;
    }

    void everyScreen() {
        QFETCH(int, number);
        const description::Screen screen = screens::screen(number);
        QCOMPARE(screen.desc.window.name, QStringLiteral("Form%1").arg(number));

        const QStringList faults = description::validate(screen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        // What the check of a description leaves to the screens' own tables.
        QSet<QString> buttons, fields;
        for (const auto& c : screen.desc.controls) {
            if (c.kind == description::Kind::Button) buttons << c.name;
            if (c.kind == description::Kind::InputField) fields << c.name;
            if (c.kind == description::Kind::Image) QCOMPARE(c.focusIndex, -1);
        }
        QSet<QString> bound, read;
        const engine::ClearList* clear = nullptr;
        for (const auto& a : screen.actions) {
            const QString& b = description::buttonOf(a);
            bound << b;
            if (const auto* f = as<engine::Formula>(a))
                for (const QString& in : f->inputs) read << in;
            if (const auto* c = as<engine::ClearList>(a)) {
                QVERIFY(!clear);
                clear = c;
            }
            if (const auto* n = as<description::Navigate>(a)) QVERIFY(n->target != number);
        }
        QCOMPARE(bound, buttons);  // no button without its action
        if (!fields.isEmpty()) {
            QVERIFY(clear);
            const QSet<QString> cleared(clear->fields.begin(), clear->fields.end());
            QCOMPARE(cleared, fields);  // every field, and exactly the fields read
            QCOMPARE(read, fields);
        }

        // Built, the lowest focus index has the focus, and fields start empty.
        auto window = widgets::buildScreen(screen.desc);
        QWidget* first = nullptr;
        int lowest = INT_MAX;
        for (const auto& c : screen.desc.controls)
            if (c.kind != description::Kind::Label && c.kind != description::Kind::Image &&
                c.focusIndex < lowest) {
                lowest = c.focusIndex;
                first = window->control(c.name);
            }
        QCOMPARE(window->focusWidget(), first);
        for (const QString& f : fields) QVERIFY(window->field(f)->text().isEmpty());
        // No button is only "button" to a screen reader: each has a caption or a spoken name.
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(b);
            QVERIFY2(spoken && !spoken->text(QAccessible::Name).isEmpty(),
                     qPrintable(b->objectName()));
        }
    }

    // Every formula of every calculator screen blames the first field in its reading order that
    // holds no figure, and the report calls it by the name a screen reader gives it.
    void everyFormulaReportsItsFirstFieldWithoutAFigure_data() {
        QTest::addColumn<int>("number");
        for (int n = 3; n <= 14; ++n) QTest::addRow("Form%d", n) << n;
    }
    void everyFormulaReportsItsFirstFieldWithoutAFigure() {
        QFETCH(int, number);
        LoggedScreen screen(number);
        for (const auto& a : screens::screen(number).actions) {
            const auto* formula = as<engine::Formula>(a);
            if (!formula) continue;
            for (qsizetype empty = 0; empty < formula->inputs.size(); ++empty) {
                // The fields before it in reading order hold a figure; it and the rest are empty.
                for (qsizetype i = 0; i < formula->inputs.size(); ++i)
                    screen.window->field(formula->inputs[i])->setText(i < empty ? "1" : "");
                screen.click(formula->button);
                const QVector<RecordingRuntime::Event> events = screen.runtime.take();
                const QString& blamed = formula->inputs[empty];
                const QString where =
                    QStringLiteral("%1 with %2 empty").arg(formula->button, blamed);
                QVERIFY2(
                    events.size() == 1 && events[0].failure == engine::FailureKind::TypeMismatch,
                    qPrintable(where + QStringLiteral(": ") + describe(events)));
                QCOMPARE(events[0].field, blamed);
                const engine::Failure failure{.kind = engine::FailureKind::TypeMismatch,
                                              .field = blamed,
                                              .noFigure = engine::NoFigure::Blank};
                QCOMPARE(events[0].text,
                         engine::failureMessage(failure,
                                                shell::spokenName(screen.window->field(blamed))));
            }
        }
    }

    void theProgramHoldsItsFortyOneFormulas() {
        int formulas = 0, clears = 0, navigations = 0, ends = 0;
        for (int n = 1; n <= 15; ++n)
            for (const auto& a : screens::screen(n).actions) {
                formulas += as<engine::Formula>(a) != nullptr;
                clears += as<engine::ClearList>(a) != nullptr;
                navigations += as<description::Navigate>(a) != nullptr;
                ends += as<description::End>(a) != nullptr;
            }
        QCOMPARE(formulas, 41);
        QCOMPARE(clears, 12);
        QCOMPARE(navigations, 28);
        QCOMPARE(ends, 1);
    }
};

QUELBRIN_TEST_MAIN(ScreensTest)
#include "ui_screens.moc"
