// Every screen as declared: its description is whole, each button carries one action, a
// calculator's clear list holds exactly the fields its formulas read, and a screen reader hears
// each screen as a window and each field by its label; a button's caption follows its changes.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <cstdlib>

#include "description/validate.h"
#include "screens/catalogue.h"
#include "shell/registry.h"
#include "support/cases.h"
#include "support/testmain.h"
#include "widgets/builder.h"
#include "widgets/formbutton.h"

using namespace Qt::Literals::StringLiterals;

namespace {

template <class T>
const T* as(const description::Action& a) {
    return std::get_if<T>(&a);
}

// The label that a sighted student reads as a field's: on the field's line and to its left, the
// one that shares the most of the field's height, the nearest of those that share as much.
const QLabel* labelBeside(const widgets::ScreenWindow& window, const QLineEdit* field) {
    const QRect f = field->geometry();
    const QLabel* best = nullptr;
    std::pair<int, int> bestKey{0, 0};  // shared height, then nearness
    for (const QLabel* l : window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = l->geometry();
        const int shared = std::min(f.bottom(), g.bottom()) - std::max(f.top(), g.top()) + 1;
        const std::pair<int, int> key{shared, -std::abs(f.left() - g.right())};
        if (g.center().x() < f.left() && shared > 0 && (!best || key > bestKey)) {
            best = l;
            bestKey = key;
        }
    }
    return best;
}

QAccessibleInterface* spoken(QObject* o) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    if (!i) qFatal("no accessible interface for %s", qPrintable(o->objectName()));
    return i;
}

}  // namespace

class ScreensTest : public QObject {
    Q_OBJECT
  private slots:
    void everyScreen_data() {
        QTest::addColumn<int>("number");
        for (int n = 1; n <= description::kScreenCount; ++n) QTest::addRow("Form%d", n) << n;
    }

    void everyScreen() {
        QFETCH(int, number);
        const description::Screen screen = screens::screen(number);
        QCOMPARE(screen.desc.window.name, u"Form%1"_s.arg(number));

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

    // A screen reader announces each screen as a window, and each field by the label that stands
    // beside it on screen, the two related both ways.
    void aScreenReaderHearsAWindowAndEachFieldByItsLabel_data() { everyScreen_data(); }
    void aScreenReaderHearsAWindowAndEachFieldByItsLabel() {
        QFETCH(int, number);
        auto window = widgets::buildScreen(screens::screen(number).desc);
        QCOMPARE(spoken(window.get())->role(), QAccessible::Window);
        for (QLineEdit* field : window->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
            const QString name = field->objectName();
            const QLabel* beside = labelBeside(*window, field);
            QVERIFY2(beside, qPrintable(name + u" has no label beside it"_s));
            QAccessibleInterface* heard = spoken(field);
            QCOMPARE(heard->role(), QAccessible::EditableText);
            QVERIFY2(
                heard->text(QAccessible::Name) == beside->text(),
                qPrintable(u"%1 is heard as «%2», beside it stands %3 «%4»"_s.arg(
                    name, heard->text(QAccessible::Name), beside->objectName(), beside->text())));
            const auto labels = heard->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->object(), beside);
            const auto labelled =
                spoken(const_cast<QLabel*>(beside))->relations(QAccessible::Labelled);
            QCOMPARE(labelled.size(), 1);
            QCOMPARE(labelled.first().first->object(), field);
        }
    }

    // Where no label names a field, the field's own spoken name is what a screen reader says.
    void aFieldNoLabelNamesIsHeardByItsOwnName() {
        description::Screen screen = screens::screen(9);
        for (auto& c : screen.desc.controls) {
            if (c.name == u"Label1"_s) c.namedField.clear();
            if (c.name == u"Text2"_s) c.withSpokenName(u"Activo fijo"_s);
        }
        QVERIFY(description::validate(screen).isEmpty());
        auto window = widgets::buildScreen(screen.desc);
        QAccessibleInterface* heard = spoken(window->field(u"Text2"_s));
        QCOMPARE(heard->text(QAccessible::Name), u"Activo fijo"_s);
        QVERIFY(heard->relations(QAccessible::Label).isEmpty());
    }

    // The keyboard reaches the lower field of the RPC block before the upper one; what is heard
    // on each field says which figure it takes, whatever the order.
    void theKeyboardOnTheDebtScreenHearsWhichFigureEachFieldTakes() {
        auto window = widgets::buildScreen(screens::screen(3).desc);
        window->show();
        QVERIFY(activated(window.get()));
        QStringList heard;
        for (int i = 0; i < 14; ++i) {  // every control that takes the focus, once
            if (auto* f = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                heard << f->objectName() + u" = "_s + spoken(f)->text(QAccessible::Name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(heard, (QStringList{
                            u"Text2 = Total Pasivo"_s, u"Text3 = Total Activo"_s,
                            u"Text5 = Capital contable"_s, u"Text6 = Pasivo a largo plazo"_s,
                            u"Text7 = Deuda a largo plazo"_s, u"Text8 = Capitalización total"_s}));
    }

    void theProgramHoldsSeventySixNamedFields() {
        int fields = 0, named = 0;
        for (int n = 1; n <= description::kScreenCount; ++n) {
            auto window = widgets::buildScreen(screens::screen(n).desc);
            for (QLineEdit* f : window->findChildren<QLineEdit*>()) {
                ++fields;
                named += !spoken(f)->text(QAccessible::Name).trimmed().isEmpty();
            }
        }
        QCOMPARE(fields, 76);
        QCOMPARE(named, 76);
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
                const auto events = screen.runtime.take();
                const QString& blamed = formula->inputs[empty];
                const QString where = u"%1 with %2 empty"_s.arg(formula->button, blamed);
                QVERIFY2(
                    events.size() == 1 && events[0].failure == engine::FailureKind::TypeMismatch,
                    qPrintable(where + u": "_s + describe(events)));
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

    // A graphical button with the focus shows it as plainly as a standard one: its focused face
    // differs from its unfocused face, in strong contrast, along a line round the face.
    void focusShowsOnEveryGraphicalButton_data() { everyScreen_data(); }

    void focusShowsOnEveryGraphicalButton() {
        QFETCH(int, number);
        auto window = widgets::buildScreen(screens::screen(number).desc);
        window->show();
        QVERIFY(activated(window.get()));
        const QList<widgets::FormButton*> buttons = window->findChildren<widgets::FormButton*>();
        for (widgets::FormButton* b : buttons) {
            if (!b->isGraphical()) continue;
            // Away to another control and back: the button's face without and with the focus.
            QWidget* other = b->nextInFocusChain();
            other->setFocus(Qt::TabFocusReason);
            QVERIFY(!b->hasFocus());
            const QImage off = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
            b->setFocus(Qt::OtherFocusReason);
            QVERIFY(b->hasFocus());
            const QImage on = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(on.size(), off.size());
            int strong = 0;  // pixels whose lightness changed by at least a third of the scale
            for (int y = 0; y < on.height(); ++y)
                for (int x = 0; x < on.width(); ++x)
                    strong += std::abs(qGray(on.pixel(x, y)) - qGray(off.pixel(x, y))) >= 85;
            const int round = 2 * (b->width() + b->height());
            QVERIFY2(strong >= round / 6,
                     qPrintable(u"Form%1 %2: the focus changes %3 pixels plainly, "
                                "fewer than %4"_s.arg(number)
                                    .arg(b->objectName())
                                    .arg(strong)
                                    .arg(round / 6)));
        }
    }

    // A button's caption is laid out for its text, font and size as they are when it paints,
    // whatever it measured in an earlier paint or while prepared ahead.
    void aCaptionFollowsItsButtonsChanges_data() {
        QTest::addColumn<bool>("prepared");
        QTest::addColumn<int>("change");  // 0 caption, 1 font, 2 size
        for (const bool prepared : {false, true})
            for (int change = 0; change < 3; ++change)
                QTest::addRow("%s, %s", prepared ? "prepared" : "painted",
                              change == 0   ? "new caption"
                              : change == 1 ? "new font"
                                            : "new size")
                    << prepared << change;
    }
    void aCaptionFollowsItsButtonsChanges() {
        QFETCH(bool, prepared);
        QFETCH(int, change);
        const QString before = u"Rotación de inventario"_s;
        const QString after =
            u"Índice de rotación de cuentas por pagar = Compras Netas a crédito / Saldo promedio"_s;
        QFont big = QApplication::font();
        big.setPointSize(14);
        auto make = [&](QWidget* parent, bool changed) {
            auto* b = new widgets::FormButton(changed && change == 0 ? after : before, parent);
            b->setGeometry(0, 0, changed && change == 2 ? 130 : 200, 60);
            if (changed && change == 1) b->setFont(big);
            return b;
        };
        QWidget window;
        window.resize(220, 80);
        widgets::FormButton* changed = make(&window, false);
        if (prepared) changed->prepareFirstPaint();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage first = changed->grab().toImage();
        if (change == 0) changed->setText(after);
        if (change == 1) changed->setFont(big);
        if (change == 2) changed->resize(130, 60);
        QWidget other;
        other.resize(220, 80);
        widgets::FormButton* fresh = make(&other, true);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        const QImage shown = changed->grab().toImage();
        QVERIFY(shown != first);
        QCOMPARE(shown, fresh->grab().toImage());
    }

    void theProgramHoldsItsFortyOneFormulas() {
        int formulas = 0, clears = 0, navigations = 0, ends = 0;
        for (int n = 1; n <= description::kScreenCount; ++n)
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
