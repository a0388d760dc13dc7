// Every screen as declared: its description is whole, each button carries one action, and a
// calculator's clear list holds exactly the fields its formulas read.
#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <cstdlib>

#include "description/validate.h"
#include "screens/catalogue.h"
#include "support/cases.h"
#include "support/testmain.h"
#include "widgets/builder.h"
#include "widgets/formbutton.h"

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
                     qPrintable(QStringLiteral("Form%1 %2: the focus changes %3 pixels plainly, "
                                               "fewer than %4")
                                    .arg(number)
                                    .arg(b->objectName())
                                    .arg(strong)
                                    .arg(round / 6)));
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
