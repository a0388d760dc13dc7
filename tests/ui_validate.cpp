// The one check of a screen's description: each kind of fault it finds, told in its own
// sentence, and what the registry does with a faulty screen when a click asks for it.
#include <QTest>
#include <functional>

#include "description/validate.h"
#include "screens/catalogue.h"
#include "support/driver.h"
#include "support/testmain.h"

using namespace Qt::Literals::StringLiterals;

using namespace description;

using Plant = std::function<void(Screen&)>;
// QTest keeps a row's values as metatypes, so addColumn and QFETCH can carry a Plant only once the
// type is declared here.
Q_DECLARE_METATYPE(Plant)

namespace {

// A small whole screen: a quotient, a clear button, a way back, a label and a picture; one field
// is named by the label, the other by its own spoken name.
Screen fixture() {
    // The sentences expected in the table below open with this name, so renaming the window means
    // changing them too.
    WindowDesc window{
        .name = "Form9", .caption = "Prueba", .clientWidth = 6000, .clientHeight = 3000};
    // Focus indexes run from 0 to 5 without a gap, and the image is given none. The rows on focus
    // order rely on this when they name the index that clashes or is missing.
    std::vector<ControlDesc> controls = {
        button("Command1", {3000, 300, 2400, 495}, 0, "Q = Text1 / Text2").graphical("back.gif"),
        button("Command2", {3000, 900, 2400, 495}, 1, "Borrar"),
        button("Command3", {3000, 1500, 2400, 495}, 2, "Volver"),
        field("Text1", {300, 300, 1455, 375}, 3),
        field("Text2", {300, 900, 1455, 375}, 4).withSpokenName("Divisor"),
        label("Label1", {300, 1500, 1455, 375}, 5, "Texto").withNamedField("Text1"),
        image("Image1", {0, 0, 6000, 3000}, "spheres.jpg").stretched(),
    };
    // The rows replace these by position: 0 is the formula, 1 the clear list, 2 the navigation.
    // Another order would make them overwrite the wrong action.
    std::vector<Action> actions = {
        numberFormula("Command1", {"Text1", "Text2"}, "Text1 / Text2"),
        clearList("Command2", {"Text2", "Text1"}),
        navigate("Command3", 2),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

// A label the fixture lacks, with the next focus index.
ControlDesc secondLabel() {
    // Index 6 follows the fixture's last, 5, so adding this label causes no focus fault and a row
    // gets just the naming fault it plants.
    return label("Label2", {300, 2100, 1455, 375}, 6, "Otro");
}

// The reference points into the screen's own vector, so a change through it lands in the screen
// under test. It must not be kept across a push_back, which may move the controls.
ControlDesc& control(Screen& s, const char* name) {
    for (ControlDesc& c : s.desc.controls)
        if (c.name == QLatin1String(name)) return c;
    // qFatal ends the process, so a mistyped name stops the run instead of leaving a row without
    // its fault.
    qFatal("the fixture has no %s", name);
}

// The welcome screen and the index as the program holds them, one of them with a fault.
struct FaultyCatalogue {
    int faulty;
    Plant plant;
    int asked = 0;  // how often the faulty screen's description was fetched
    // The fault goes into a local copy, so a request for another number still gets that screen as
    // the catalogue holds it.
    Screen operator()(int number) {
        Screen s = screens::screen(number);
        if (number == faulty) {
            ++asked;
            plant(s);
        }
        return s;
    }
};

using Event = harness::RecordingRuntime::Event;

}  // namespace

// The table test hands a changed fixture straight to validate(). The other two start a Driver on
// the program's own screens, one of them faulty, and watch the box, the registry and the visible
// windows.
class ValidateTest : public QObject {
    Q_OBJECT
  private slots:
    // A row must plant a change with a single consequence: the test compares the full list of
    // faults, so a side effect such as a gap left by a moved index would fail it.
    void eachFaultIsToldInItsOwnWords_data() {
        QTest::addColumn<Plant>("plant");
        QTest::addColumn<QStringList>("faults");
        auto row = [](const char* name, const QString& fault, Plant plant) {
            QTest::newRow(name) << plant << (fault.isEmpty() ? QStringList() : QStringList{fault});
        };
        // The untouched fixture must give no fault, or the sentences of the other rows would not
        // come from their plants alone.
        row("whole", {}, [](Screen&) {});
        // Replacing the navigation leaves Command3 without an action. That is no fault, as the one
        // expected sentence shows.
        row("action names a missing button",
            "Form9: una acción es del botón Command9, que la pantalla no tiene.",
            [](Screen& s) { s.actions[2] = navigate("Command9", 2); });
        // Label1 exists, yet the sentence is the one for a missing button: the owner of an action
        // has to be a button, not just a known control.
        row("action names a label",
            "Form9: una acción es del botón Label1, que la pantalla no tiene.",
            [](Screen& s) { s.actions[2] = navigate("Label1", 2); });
        // Command2 already clears fields, so the limit of one action holds across kinds of action,
        // not within one kind.
        row("button with two actions", "Form9: Command2 tiene más de una acción.",
            [](Screen& s) { s.actions.push_back(navigate("Command2", 2)); });
        // One past the last screen is the nearest number that does not exist. Computing it keeps
        // the row right when screens are added.
        row("navigation to no screen",
            u"Form9: Command3 lleva a la pantalla %1, que no existe."_s.arg(kScreenCount + 1),
            [](Screen& s) { s.actions[2] = navigate("Command3", kScreenCount + 1); });
        row("formula input not a field",
            "Form9: la fórmula de Command1 lee Label1, que no es un campo de la pantalla.",
            [](Screen& s) {
                // Label1 stands in the inputs and in the expression, so the two agree and the
                // wrong kind of control is the only fault.
                s.actions[0] = numberFormula("Command1", {"Text1", "Label1"}, "Text1 / Label1");
            });
        row("inputs do not match the expression",
            "Form9: la expresión «Text1 / Text2» de Command1 nombra Text2, que la fórmula no lee.",
            [](Screen& s) {
                // Text2 is a field of the screen, but the formula does not list it as an input;
                // being on the screen is not enough.
                s.actions[0] = numberFormula("Command1", {"Text1"}, "Text1 / Text2");
            });
        row("expression does not parse",
            "Form9: la expresión «Text1 / Text2)» de Command1 no se puede leer: sobra «)».",
            [](Screen& s) {
                s.actions[0] = numberFormula("Command1", {"Text1", "Text2"}, "Text1 / Text2)");
            });
        row("clear list with a missing field",
            "Form9: Command2 borra Text3, que no es un campo de la pantalla.", [](Screen& s) {
                s.actions[1] = clearList("Command2", {"Text2", "Text1", "Text3"});
            });
        row("clear list with a field twice", "Form9: Command2 borra Text2 más de una vez.",
            [](Screen& s) {
                s.actions[1] = clearList("Command2", {"Text2", "Text1", "Text2"});
            });
        // Label1 moves from 5 to 4. Index 5 is now unused, but 4 is the highest left, so this is a
        // clash without a gap.
        row("duplicate focus index", "Form9: Label1 tiene el índice de foco 4, que ya tiene Text2.",
            [](Screen& s) { control(s, "Label1").focusIndex = 4; });
        // Label1 moves from 5 to 6, which leaves 0 to 4 and 6: the highest index is 6 and 5 is the
        // hole.
        row("gap in focus indexes",
            "Form9: ningún control tiene el índice de foco 5, aunque los índices llegan a 6.",
            [](Screen& s) { control(s, "Label1").focusIndex = 6; });
        row("gap in focus indexes at 0",
            "Form9: ningún control tiene el índice de foco 0, aunque los índices llegan a 6.",
            [](Screen& s) {
                // Indexes 0 to 5 become 1 to 6, so the count has to start at 0 and not at the
                // lowest index found. The image has no index to shift.
                for (ControlDesc& c : s.desc.controls)
                    if (c.kind != Kind::Image) ++c.focusIndex;
            });
        // Here -1 means no index. The others still run from 0 to 4, so no gap is reported beside
        // it.
        row("control without a focus index", "Form9: Label1 no tiene índice de foco.",
            [](Screen& s) { control(s, "Label1").focusIndex = -1; });
        row("missing picture", "Form9: la imagen «nowhere.jpg» de Image1 no existe.",
            [](Screen& s) { control(s, "Image1").picture = "nowhere.jpg"; });
        row("image without a picture", "Form9: Image1 no tiene imagen.",
            [](Screen& s) { control(s, "Image1").picture.clear(); });
        row("missing picture of a graphical button",
            "Form9: la imagen «nowhere.gif» de Command1 no existe.",
            [](Screen& s) { control(s, "Command1").picture = "nowhere.gif"; });
        // Command2 is not graphical, but a picture stored on it must exist all the same.
        row("missing picture stored on a standard button",
            "Form9: la imagen «nowhere.gif» de Command2 no existe.",
            [](Screen& s) { control(s, "Command2").picture = "nowhere.gif"; });
        row("missing icon", "Form9: la imagen «nowhere.ico» del icono no existe.",
            [](Screen& s) { s.desc.window.icon = "nowhere.ico"; });
        row("missing background picture", "Form9: la imagen «nowhere.bmp» del fondo no existe.",
            [](Screen& s) { s.desc.window.backgroundPicture = "nowhere.bmp"; });
        // The renamed label still names the field Text1, so the field keeps its spoken name and
        // the duplicate is the only fault.
        row("duplicate control name", "Form9: hay más de un control llamado Text1.",
            [](Screen& s) { control(s, "Label1").name = "Text1"; });
        row("field without a name",
            "Form9: Text1 no tiene nombre para un lector de pantalla: ninguna etiqueta lo nombra.",
            [](Screen& s) { control(s, "Label1").namedField.clear(); });
        row("field without its spoken name",
            "Form9: Text2 no tiene nombre para un lector de pantalla: ninguna etiqueta lo nombra.",
            [](Screen& s) { control(s, "Text2").accessibleName.clear(); });
        row("field named by two labels", "Form9: Text1 tiene más de un nombre: Label1 y Label2.",
            [](Screen& s) { s.desc.controls.push_back(secondLabel().withNamedField("Text1")); });
        // A field's own spoken name counts like a label. It is quoted in the sentence, while a
        // label is given by its control name.
        row("field named by a label and by itself",
            "Form9: Text2 tiene más de un nombre: Label2 y «Divisor».",
            [](Screen& s) { s.desc.controls.push_back(secondLabel().withNamedField("Text2")); });
        row("label names a control that is not a field",
            "Form9: Label2 nombra Command1, que no es un campo de la pantalla.",
            [](Screen& s) { s.desc.controls.push_back(secondLabel().withNamedField("Command1")); });
    }
    void eachFaultIsToldInItsOwnWords() {
        QFETCH(Plant, plant);
        QFETCH(QStringList, faults);
        Screen screen = fixture();
        plant(screen);
        // Joining the lists compares number, order and wording at once, and a failure prints the
        // sentences themselves.
        QCOMPARE(validate(screen).join(u'\n'), faults.join(u'\n'));  // one fault a line
    }

    void aFaultyScreenIsReportedOnceAndNeverShown() {
        // The index names a button it lacks; ENTER on the welcome screen asks for it.
        FaultyCatalogue catalogue{2,
                                  [](Screen& s) { s.actions.push_back(navigate("Command99", 1)); }};
        // std::ref makes the Driver call this very object; with a copy, the count in asked would
        // stay 0 here.
        Driver d(std::ref(catalogue));
        QVERIFY(d.started());
        int shownWhileBoxIsUp = 0;  // the one visible screen, 0 for none or several
        // The callback samples the screen while the box is up. If it never ran, the value would
        // stay 0 and the check for 1 below would fail.
        d.runtime.whileBoxIsUp = [&] { shownWhileBoxIsUp = d.visibleScreen(); };

        d.click(1, "Command1");
        const QVector<Event> events = d.runtime.take();
        QCOMPARE(events.size(), 1);  // the report alone: not the resolution notice before it
        QCOMPARE(events[0].kind, Event::Kind::Message);
        QCOMPARE(events[0].text,
                 u"No se puede abrir esta pantalla porque su descripción tiene "
                 "fallos.\n\nPara el profesor:\n• Form2: una acción es del botón "
                 "Command99, que la pantalla no tiene."_s);
        QCOMPARE(shownWhileBoxIsUp, 1);
        // The refused screen leaves no window behind, not even a hidden one.
        QCOMPARE(d.screen(2), nullptr);
        QCOMPARE(d.visibleScreen(), 1);
        QVERIFY(!d.runtime.ended);

        // Told once: a second click does nothing, and the description is not fetched again.
        d.click(1, "Command1");
        QVERIFY(d.runtime.take().isEmpty());
        QCOMPARE(d.screen(2), nullptr);
        QCOMPARE(d.visibleScreen(), 1);
        // Two clicks, one fetch: the refusal is remembered, so the second click neither builds nor
        // reports.
        QCOMPARE(catalogue.asked, 1);

        // The program goes on: Credits and Home still work.
        d.click(1, "Command3");
        QCOMPARE(d.visibleScreen(), 15);
        d.click(15, "Command1");
        QCOMPARE(d.visibleScreen(), 1);
        QVERIFY(d.runtime.take().isEmpty());
    }

    void aFaultyWelcomeScreenIsReportedAndNothingIsShown() {
        FaultyCatalogue catalogue{
            1, [](Screen& s) { s.desc.controls.back().picture = u"nowhere.jpg"_s; }};
        Driver d(std::ref(catalogue));
        QVERIFY(!d.started());
        const QVector<Event> events = d.runtime.take();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].kind, Event::Kind::Message);
        QCOMPARE(events[0].text,
                 u"No se puede abrir esta pantalla porque su descripción tiene "
                 "fallos.\n\nPara el profesor:\n• Form1: la imagen «nowhere.jpg» "
                 "de Image1 no existe."_s);
        QVERIFY(d.registry().existing().empty());
        // The registry could be empty while a stray window is open, so the application's own list
        // is checked as well.
        for (const QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!w->isVisible());
    }
};

// The test class is defined in this source file, so its moc output has to be included after it.
QUELBRIN_TEST_MAIN(ValidateTest)
#include "ui_validate.moc"
